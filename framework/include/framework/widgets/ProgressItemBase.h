#pragma once

#include "engine/scene/Component.h"

namespace framework {

// One star of a progress bar: lit, lit with a flourish, or unlit.
class ProgressItemBase : public engine::MonoBehaviour {
public:
    virtual void SetFill() = 0;
    // Lights the star with its animation and sound.
    virtual void AnimateFill() = 0;
    virtual void SetEmpty() = 0;
    virtual int GetWidth() const = 0;
    virtual int GetHeight() const = 0;

    void SetIsFirst(bool isFirst) { _isFirst = isFirst; }
    void SetIsLast(bool isLast) { _isLast = isLast; }

protected:
    bool _isFirst = false;
    bool _isLast = false;
};

}  // namespace framework
