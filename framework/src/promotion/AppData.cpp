/*
 * Parses the JSON catalogue of apps and their store builds, and answers from it which id, name and
 * icon an app has in the build that is running. The parsed data sits in one shared catalogue.
 * Lookups that go through the app list or a version id load it when their container is empty,
 * while direct readers of the builds map must have it loaded first. Ids follow a different
 * fallback order from names and icons. An app that is not found comes back as null, nullopt, an
 * empty string or an empty list, so callers test the result before use.
 */
#include "framework/promotion/AppData.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "framework/application/EntryPointBase.h"
#include "framework/resources/ResourcesLoaderBase.h"

namespace framework {
namespace {

// The catalogue as read, reset with the engine's services.
struct Catalogue {
    // Keyed by both the full and the free build name, so either one finds the same pair.
    std::map<std::string, BuildsRelation> builds;
    std::vector<AppData> apps;
};
Catalogue& TheCatalogue() { return engine::Services::Current().Get<Catalogue>(); }

// A missing key and a value of another type both read as an empty string, so callers need only one
// test.
std::string StringAt(const nlohmann::json& object, const char* key) {
    auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// Keeps the strings of the array in their order and drops other elements; a missing key or a value
// that is no array gives an empty list.
std::vector<std::string> NamesAt(const nlohmann::json& object, const char* key) {
    std::vector<std::string> names;
    auto found = object.find(key);
    if (found == object.end() || !found->is_array()) return names;
    for (const nlohmann::json& name : *found) {
        if (name.is_string()) names.push_back(name.get<std::string>());
    }
    return names;
}

// Null when there is no resources loader; ReadAddsData then logs an error and leaves the catalogue
// as it was.
std::shared_ptr<const std::string> LoadCatalogueText() {
    ResourcesLoaderBase* loader = EntryPointBase::ResourcesLoader();
    return loader ? loader->LoadText(AppData::AppsDataJson) : nullptr;
}

void ReadBuilds(const nlohmann::json& root, std::map<std::string, BuildsRelation>& builds) {
    // The JSON must spell this key exactly so; otherwise no relation is read and the full and free
    // version lookups come back empty.
    auto relations = root.find("buldsRelations");
    if (relations == root.end() || !relations->is_array()) return;
    for (const nlohmann::json& entry : *relations) {
        if (!entry.is_object()) continue;
        BuildsRelation relation{.Full = StringAt(entry, "full"),
                                .Free = StringAt(entry, "free"),
                                .Platform = StringAt(entry, "platform"),
                                .StoreName = StringAt(entry, "storeName")};
        // An entry with full "a" and free "b" is stored under both "a" and "b". An empty name gets
        // no key, and a later entry with the same name replaces the earlier one.
        if (!relation.Full.empty()) builds[relation.Full] = relation;
        if (!relation.Free.empty()) builds[relation.Free] = relation;
    }
}

void ReadApps(const nlohmann::json& root, std::vector<AppData>& apps) {
    auto entries = root.find("apps");
    if (entries == root.end() || !entries->is_array()) return;
    for (const nlohmann::json& entry : *entries) {
        if (!entry.is_object()) continue;
        AppData app;
        app.ShortName = StringAt(entry, "shortName");
        // Apart from shortName and default, the keys are themselves build names: an entry with
        // shortName, default and "s1" fills DefaultData and one StoreDatas element, "s1". Values
        // that are not objects are passed over.
        for (const auto& [key, value] : entry.items()) {
            if (key == "shortName" || !value.is_object()) continue;
            if (key == "default") {
                app.DefaultData = AppData::ParsBuldData(value);
            } else {
                app.StoreDatas[key] = AppData::ParsBuldData(value);
            }
        }
        apps.push_back(std::move(app));
    }
}

const EntryPointBase* Application() { return EntryPointBase::Current(); }
std::string OwnShortName() { return Application() ? Application()->ShortName : std::string(); }
std::string OwnBuildName() { return Application() ? Application()->BuildName : std::string(); }

}  // namespace

// Gives the map as it stands, without loading it; GetAllApps or a version lookup has to come
// first.
std::map<std::string, BuildsRelation>& AppData::AllBuilds() { return TheCatalogue().builds; }
std::vector<AppData>& AppData::AllAppsData() { return TheCatalogue().apps; }

// An empty list counts as not loaded, so after a failed read the next call tries again.
const std::vector<AppData>& AppData::GetAllApps() {
    if (AllAppsData().empty()) ReadAddsData();
    return AllAppsData();
}

void AppData::ReadAddsData() {
    std::shared_ptr<const std::string> text = LoadCatalogueText();
    if (!text) {
        engine::Log::Error("Can not find AppsDataJson:{0}", AppsDataJson);
        return;
    }
    ReadCatalogue(*text);
}

bool AppData::ReadCatalogue(const std::string& json) {
    // With exceptions switched off, a syntax error yields a discarded value. That is not an object
    // either, so it takes the same error path as a root of the wrong type.
    nlohmann::json root = nlohmann::json::parse(json, nullptr, false);
    // Clearing comes before the check, so bad input leaves the catalogue empty rather than stale.
    // Pointers obtained earlier from Find or Build dangle from here on.
    AllBuilds().clear();
    AllAppsData().clear();
    if (!root.is_object()) {
        engine::Log::Error("{0} is not a JSON object; no app is known", AppsDataJson);
        return false;
    }
    ReadBuilds(root, AllBuilds());
    ReadApps(root, AllAppsData());
    return true;
}

AppBuildData AppData::ParsBuldData(const nlohmann::json& jsonObject) {
    AppBuildData data;
    if (!jsonObject.is_object()) return data;
    data.Id = StringAt(jsonObject, "id");
    data.Icon = StringAt(jsonObject, "icon");
    data.Name = StringAt(jsonObject, "name");
    data.RedirectId = StringAt(jsonObject, "redirectId");
    data.OtherApps = NamesAt(jsonObject, "otherApps");
    data.RelatedApps = NamesAt(jsonObject, "relatedApps");
    data.Promo = NamesAt(jsonObject, "promo");
    return data;
}

// The pointer leads into the shared list and holds only until the catalogue is read again. With
// duplicate short names the first entry wins.
const AppData* AppData::Find(const std::string& shortName) {
    for (const AppData& app : GetAllApps()) {
        if (app.ShortName == shortName) return &app;
    }
    return nullptr;
}

// Looks at the named build alone and does not fall back to DefaultData, so null means the app has
// no entry for that build.
const AppBuildData* AppData::Build(const std::string& buildName) const {
    auto found = StoreDatas.find(buildName);
    return found == StoreDatas.end() ? nullptr : &found->second;
}

std::optional<AppBuildData> AppData::GetAppBuildData(const std::string& shortName) {
    return GetAppBuildData(shortName, OwnBuildName());
}

// Returns a copy, so unlike the pointers from Find and Build the result outlives a new read of the
// catalogue.
std::optional<AppBuildData> AppData::GetAppBuildData(const std::string& shortName,
                                                     const std::string& buildName) {
    const AppData* app = Find(shortName);
    if (!app) {
        engine::Log::Warning("Can not find app in AppData.");
        return std::nullopt;
    }
    const AppBuildData* build = app->Build(buildName);
    if (!build) {
        engine::Log::Warning("Can not find build {0}", buildName);
        return std::nullopt;
    }
    return *build;
}

// Gives the plain Id and takes no notice of RedirectId, unlike GetIdOrRedirectId.
std::string AppData::GetIdByShortName(const std::string& shortName) {
    std::optional<AppBuildData> build = GetAppBuildData(shortName);
    return build ? build->Id : std::string();
}

std::string AppData::GetId() { return GetIdByShortName(OwnShortName()); }

std::string AppData::GetIdOrRedirectId(const std::string& appShortName,
                                       const std::string& buildName) {
    // A relation that lacks a full or free version passes an empty name here, which ends as an
    // empty id.
    if (buildName.empty()) return {};
    const AppData* app = Find(appShortName);
    const AppBuildData* build = app ? app->Build(buildName) : nullptr;
    if (!build) return {};
    return build->RedirectId.empty() ? build->Id : build->RedirectId;
}

// Goes from the running build to its relation, lets the selector pick a build name from it, then
// looks up the asked app in that build. If the running build is "s1" with full "s1" and free "s2",
// GetFreeVersionId("x") reads the "s2" entry of app "x".
std::string AppData::GetVersionId(
    const std::string& appShortName,
    const std::function<std::string(const BuildsRelation&)>& relation) {
    if (AllBuilds().empty()) ReadAddsData();
    auto found = AllBuilds().find(OwnBuildName());
    if (found == AllBuilds().end()) return {};
    return GetIdOrRedirectId(appShortName, relation(found->second));
}

std::string AppData::GetFullVersionId(const std::string& appShortName) {
    return GetVersionId(appShortName, [](const BuildsRelation& r) { return r.Full; });
}

std::string AppData::GetFreeVersionId(const std::string& appShortName) {
    return GetVersionId(appShortName, [](const BuildsRelation& r) { return r.Free; });
}

// The free version is preferred; the full one is looked up only when the free id is empty.
std::string AppData::GetAnyVersionId(const std::string& appShortName) {
    std::string free = GetFreeVersionId(appShortName);
    return free.empty() ? GetFullVersionId(appShortName) : free;
}

std::string AppData::GetFullVersionId() { return GetFullVersionId(OwnShortName()); }

std::vector<AppBuildData> AppData::GetRelatedApps() {
    return GetApps(OwnShortName(), OwnBuildName(),
                   [](const AppBuildData& data) { return data.RelatedApps; });
}

std::vector<AppBuildData> AppData::GetOtherApps() {
    return GetApps(OwnShortName(), OwnBuildName(),
                   [](const AppBuildData& data) { return data.OtherApps; });
}

// Chooses a list of short names, then turns each into a record for this store. A name that cannot
// be resolved is logged and dropped, so the result keeps the order of the list but may be shorter.
std::vector<AppBuildData> AppData::GetApps(const std::string& currentApp, const std::string& store,
                                           const ListSelector& byRaletions) {
    const AppData* current = Find(currentApp);
    if (!current) {
        engine::Log::Error(
            "Can not find application:'{0}' Insert correct shortName for Application.", currentApp);
        return {};
    }
    if (store.empty()) {
        engine::Log::Error("Insert correct store name for Application.");
        return {};
    }
    // The build's own list replaces the default one and is not merged with it: default [a, b] with
    // own [c] gives [c], while an empty own list leaves [a, b].
    std::vector<std::string> names = byRaletions(current->DefaultData);
    if (const AppBuildData* build = current->Build(store)) {
        std::vector<std::string> own = byRaletions(*build);
        if (!own.empty()) names = std::move(own);
    }
    std::vector<AppBuildData> apps;
    for (const std::string& name : names) {
        const AppData* app = Find(name);
        if (!app) {
            engine::Log::Error("Can not find app: {0}", name);
            continue;
        }
        // Find has already loaded the catalogue by now, so the map can be read directly.
        auto relation = AllBuilds().find(store);
        if (relation == AllBuilds().end()) {
            engine::Log::Error("Can not find store: {0}", store);
            continue;
        }
        const std::string& full = relation->second.Full;
        const std::string& free = relation->second.Free;
        // Only these three fields are filled; any redirect has already been applied to the Id.
        AppBuildData listed{.Id = GetId(*app, full, free),
                            .Name = GetName(*app, full, free),
                            .Icon = GetIcon(*app, full, free)};
        if (listed.Id.empty() || listed.Name.empty() || listed.Icon.empty()) {
            engine::Log::Warning(
                "Incorrect app data: icon={0} id={1} name={2} Maybe this application is not "
                "published in this store.",
                listed.Icon, listed.Id, listed.Name);
            continue;
        }
        apps.push_back(std::move(listed));
    }
    return apps;
}

// The free build comes first here, the reverse of Field. The first build that exists decides, even
// when its id is empty.
std::string AppData::GetId(const AppData& appData, const std::string& fullVersionName,
                           const std::string& freeVersionName) {
    const AppBuildData* build = appData.Build(freeVersionName);
    if (!build) build = appData.Build(fullVersionName);
    if (!build) return {};
    return build->RedirectId.empty() ? build->Id : build->RedirectId;
}

// Tries DefaultData, then the full build, then the free one, moving on while the value is empty.
// With an empty default, full "A" and free "B", the result is "A".
std::string AppData::Field(const AppData& appData, const std::string& fullVersionName,
                           const std::string& freeVersionName, std::string AppBuildData::*field) {
    if (!(appData.DefaultData.*field).empty()) return appData.DefaultData.*field;
    const AppBuildData* full = appData.Build(fullVersionName);
    if (full && !(full->*field).empty()) return full->*field;
    const AppBuildData* free = appData.Build(freeVersionName);
    return free ? free->*field : std::string();
}

std::string AppData::GetName(const AppData& appData, const std::string& fullVersionName,
                             const std::string& freeVersionName) {
    return Field(appData, fullVersionName, freeVersionName, &AppBuildData::Name);
}

std::string AppData::GetIcon(const AppData& appData, const std::string& fullVersionName,
                             const std::string& freeVersionName) {
    return Field(appData, fullVersionName, freeVersionName, &AppBuildData::Icon);
}

}  // namespace framework
