#include "engine/physics/TriggerContacts.h"

#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerPairs.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <iterator>

namespace cellblock
{

void TriggerContacts::Update(const LayerPairs& layers)
{
    _previous.swap(_current);
    _current.clear();

    // Only what has changed is tested: the rest touches what it touched before.
    std::ranges::copy_if(_previous, std::back_inserter(_current), [this](const Contact& contact) {
        return IsAtRest(contact.Older) && IsAtRest(contact.Younger);
    });
    // The contacts kept are in order: only those found anew are sorted, and merged in.
    const auto kept = static_cast<std::ptrdiff_t>(_current.size());
    for (const ColliderGrid::Entry& entry : _grid.Entries())
    {
        if (entry.HasChanged)
            FindContactsOf(entry, layers);
    }
    _grid.ForgetChanges();
    std::sort(_current.begin() + kept, _current.end());
    _reported.clear();
    std::merge(_current.begin(), _current.begin() + kept, _current.begin() + kept, _current.end(),
               std::back_inserter(_reported));
    _current.swap(_reported);

    _reported.clear();
    std::ranges::set_difference(_previous, _current, std::back_inserter(_reported));
    Report(_reported, &Component::OnTriggerExit);

    _reported.clear();
    std::ranges::set_difference(_current, _previous, std::back_inserter(_reported));
    Report(_reported, &Component::OnTriggerEnter);

    Report(_current, &Component::OnTriggerStay);
}

void TriggerContacts::FindContactsOf(const ColliderGrid::Entry& entry, const LayerPairs& layers)
{
    const auto visit = [&](const ColliderGrid::Entry& other) {
        const bool isFoundByOther = other.HasChanged && other.Serial < entry.Serial;
        if (isFoundByOther || other.Object == entry.Object || !(entry.IsTrigger || other.IsTrigger) ||
            !entry.TouchesTriggers || !other.TouchesTriggers || !(other.IsTrigger || entry.FeelsSolids) ||
            !(entry.IsTrigger || other.FeelsSolids))
            return;
        if (!layers.Meet(entry.Layer, other.Layer) || !entry.Volume.Overlaps(other.Volume))
            return;

        const Handle a{entry.Serial, entry.Slot};
        const Handle b{other.Serial, other.Slot};
        _current.push_back({std::min(a, b), std::max(a, b)});
    };
    // What does not feel solids, or is one, meets only triggers, and a trigger it meets finds it from its side too.
    if (!entry.TouchesTriggers)
        return;
    if (entry.IsTrigger && entry.FeelsSolids)
        _grid.VisitNear(entry.Volume.Footprint(), visit);
    else
        _grid.VisitTriggersNear(entry.Volume.Footprint(), layers.MetBy(entry.Layer), visit);
}

void TriggerContacts::Report(const std::vector<Contact>& contacts, Hook hook) const
{
    for (const Contact& contact : contacts)
    {
        if (!IsOn(contact.Older) || !IsOn(contact.Younger))
            continue;

        // Both sides hear of it, even if the first to hear switches a collider off.
        Collider& older = *_grid.Entries()[contact.Older.Slot].Source;
        Collider& younger = *_grid.Entries()[contact.Younger.Slot].Source;
        Tell(older, younger, hook);
        Tell(younger, older, hook);
    }
}

void TriggerContacts::Tell(const Collider& listener, Collider& other, Hook hook)
{
    const auto& components = listener.Object().Components();
    Log& log = listener.GetLog();
    // NOLINTNEXTLINE(modernize-loop-convert): a handler may add components to the object.
    for (std::size_t i = 0; i < components.size(); ++i)
    {
        Component& component = *components[i];
        if (component.IsActiveAndEnabled() && (hook != &Component::OnTriggerStay || component.HearsTriggerStay()))
            log.Guard([&] { (component.*hook)(other); });
    }
}

} // namespace cellblock
