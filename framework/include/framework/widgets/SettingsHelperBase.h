#pragma once

#include <map>
#include <typeindex>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "library/scene/SceneObjectExtendetMethods.h"
#include "library/utility/TypeName.h"

namespace framework {

// A settings panel: controls made at run time from one template per control type, listed one
// under the other in SettingsList.
class SettingsHelperBase : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> SettingsList;

    // Makes a control of type T (one of the six settings controls) at the end of the list and
    // returns it; nullptr, with an error logged, when it cannot.
    template <class T>
    T* AddControl() {
        engine::GameObject* list = SettingsList.Get();
        if (!list) {
            engine::Log::Error("Can`t find SettingsList.");
            return nullptr;
        }
        auto entry = _templatesDictionary.find(std::type_index(typeid(T)));
        if (entry == _templatesDictionary.end() || !entry->second) {
            engine::Log::Error("SettingsHelper: there is no template for {0}",
                               library::TypeName<T>());
            return nullptr;
        }
        engine::GameObject* copy =
            library::SceneObjectExtendetMethods::AddChild(list, entry->second, true);
        if (!copy) return nullptr;
        std::string name = std::to_string(_setttingsControls.size());
        name += ".";
        name += copy->Name();
        copy->SetName(name);
        _setttingsControls.emplace_back(copy);
        T* control = copy->GetComponent<T>();
        if (!control) {
            engine::Log::Error("SettingsHelper: the control has no {0} component: {1}",
                               library::TypeName<T>(), copy->Name());
        }
        InitComponent(copy);
        return control;
    }

    // The controls made so far, in list order.
    std::vector<engine::GameObject*> Controls() const;

protected:
    // Fits the list to a new control.
    virtual void InitComponent(engine::GameObject* control) = 0;

    template <class T>
    void SetTemplate(const engine::Prefab& prefab) {
        _templatesDictionary[std::type_index(typeid(T))] = prefab;
    }

private:
    std::vector<engine::Ref<engine::GameObject>> _setttingsControls;
    std::map<std::type_index, engine::Prefab> _templatesDictionary;
};

}  // namespace framework
