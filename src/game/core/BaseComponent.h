#pragma once

#include "engine/base/Event.h"
#include "engine/container/Injectable.h"

namespace cellblock
{

/// One step of the loading sequence. It signals its own end, at once or later.
class BaseComponent : public Injectable
{
public:
    Event<> OnEnd;

    using Injectable::Injectable;

    virtual void Start() = 0;

protected:
    void End() { OnEnd.Raise(); }

    template <class T>
    T& Get() const
    {
        return GetContainer().Resolve<T>();
    }
};

} // namespace cellblock
