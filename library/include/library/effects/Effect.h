#pragma once

#include "engine/scene/Component.h"

namespace library {

// The base of visual effects that can be played and stopped. An effect plays itself at creation
// when `playOnAwake` is set and stops itself when disabled or destroyed; enabling it again does
// not restart it.
class Effect : public engine::MonoBehaviour {
public:
    bool playOnAwake = false;

    virtual void Play() = 0;
    virtual void Stop() = 0;

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnDisable() override;
};

}  // namespace library
