// Relays what enters the trigger on its node to a component further up, so that one area can be made of several.
#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"

namespace Tervallo {

class CollisionForwarder;

class ICollisionForwarder {
public:
    virtual void OnChildTriggerEnter2D(CollisionForwarder& in_forwarder, Collider& in_other) = 0;

protected:
    ~ICollisionForwarder() = default;
};

class CollisionForwarder final : public Component, public ContactListener {
public:
    void SetParent(Handle<ICollisionForwarder> in_parent) { m_parent = in_parent; }

    void OnTriggerEnter(Collider& in_other) override {
        if (m_parent) {
            m_parent->OnChildTriggerEnter2D(*this, in_other);
        }
    }

private:
    Handle<ICollisionForwarder> m_parent;
};

} // namespace Tervallo
