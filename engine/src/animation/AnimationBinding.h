#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Ref.h"

namespace engine {

class Transform;

// A clip's curves resolved onto the objects below one root, so that a pose is written every frame
// without searching the hierarchy. A curve whose object or receiving component is missing is
// logged once per binding and then skipped.
class AnimationBinding {
public:
    explicit AnimationBinding(std::shared_ptr<const AnimationClip> clip);

    // Finds the animated objects again: they may have been created or destroyed since.
    void Bind(Transform& root);
    // Writes the clip's values at `time` seconds into the clip.
    void Apply(float time) const;

private:
    Ref<Transform> Resolve(Transform& root, const std::string& path, const std::string& what);
    void Report(const Transform& root, const std::string& problem);

    std::shared_ptr<const AnimationClip> clip_;
    std::vector<Ref<Transform>> floatTargets_;   // one per float curve of the clip
    std::vector<Ref<Transform>> spriteTargets_;  // one per sprite curve of the clip
    std::set<std::string> reported_;
};

}  // namespace engine
