#pragma once

#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "framework/hints/HandHintBase.h"
#include "library/scene/SceneObjectExtendetMethods.h"

namespace framework {

// Makes hints from templates: a copy of the template of the asked type under this object.
class HandHintFactory : public engine::MonoBehaviour {
public:
    // A template object and the exact type of the hint inside it.
    struct HintTemplate {
        std::type_index type = typeid(void);
        engine::Prefab prefab;

        template <class T>
        static HintTemplate Of(engine::Prefab prefab) {
            return {typeid(T), std::move(prefab)};
        }
    };

    std::vector<HintTemplate> HintsTemplates;

    // The hint of the first template of exactly type T, copied under this object at its
    // origin; nullptr (logged) when there is no such template.
    template <class T>
    T* CreateHint() {
        for (const HintTemplate& hint : HintsTemplates) {
            if (hint.type != typeid(T)) continue;
            engine::GameObject* copy =
                library::SceneObjectExtendetMethods::AddChild(GetGameObject(), hint.prefab, false);
            if (!copy) break;
            if (T* found = copy->GetComponentInChildren<T>(true)) return found;
            library::SceneObjectExtendetMethods::Destroy(copy);
            break;
        }
        engine::Log::Error("HandHintFactory: no hint template of type {0}", typeid(T).name());
        return nullptr;
    }
};

}  // namespace framework
