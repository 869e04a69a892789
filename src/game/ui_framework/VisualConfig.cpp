/*
 * Ties each field of a look to the name it has in the authored data. All are optional, and the
 * defaults in the struct are the starting values.
 */
#include "game/ui_framework/VisualConfig.h"

#include "engine/graphics/Model.h"
#include "engine/scene/References.h"

namespace cellblock
{

void VisualConfig::Describe(Fields& fields)
{
    fields.Optional("ParamType", ParamType);
    fields.Optional("Skin", Skin);
    fields.Optional("Mesh", Mesh);
    fields.Optional("ModelObject", ModelObject);
    fields.Optional("Materials", Materials);
    fields.Optional("YScale", YScale);
    fields.Optional("Scale", Scale);
    fields.Optional("OverrideItemConfig", OverrideItemConfig);
    fields.Optional("ItemConfig", ItemConfig);
}

} // namespace cellblock
