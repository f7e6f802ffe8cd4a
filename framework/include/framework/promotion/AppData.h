#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "framework/promotion/AppBuildData.h"
#include "framework/promotion/BuildsRelation.h"

namespace framework {

// The maker's apps store by store, read once from the text resource "AppsData": this app's own
// store id, the apps the more-games page lists and the apps the promotions advertise. Look-ups
// that find nothing log why and give empty values.
class AppData {
public:
    static constexpr const char* AppsDataJson = "AppsData";

    std::map<std::string, AppBuildData> StoreDatas;
    std::string ShortName;
    AppBuildData DefaultData;

    // Build name → its store's editions; each relation under its full and its free name.
    static std::map<std::string, BuildsRelation>& AllBuilds();
    static std::vector<AppData>& AllAppsData();

    // Reads the catalogue when no app is known yet.
    static const std::vector<AppData>& GetAllApps();
    // (Re)reads the catalogue; a missing or broken one leaves it empty.
    static void ReadAddsData();
    // Replaces the catalogue with the one in `json`; false (logged) when it is no JSON object.
    static bool ReadCatalogue(const std::string& json);
    // This app's own store id in the store it was built for.
    static std::string GetId();
    static std::string GetIdByShortName(const std::string& shortName);
    static std::optional<AppBuildData> GetAppBuildData(const std::string& shortName);
    static std::optional<AppBuildData> GetAppBuildData(const std::string& shortName,
                                                       const std::string& buildName);
    static std::string GetIdOrRedirectId(const std::string& appShortName,
                                         const std::string& buildName);
    static std::string GetVersionId(
        const std::string& appShortName,
        const std::function<std::string(const BuildsRelation&)>& relation);
    static std::string GetFullVersionId(const std::string& appShortName);
    static std::string GetFreeVersionId(const std::string& appShortName);
    static std::string GetAnyVersionId(const std::string& appShortName);
    static std::string GetFullVersionId();
    static std::vector<AppBuildData> GetRelatedApps();
    static std::vector<AppBuildData> GetOtherApps();
    // The apps `currentApp` lists for `store`, with their id, name and icon for that store.
    using ListSelector = std::function<std::vector<std::string>(const AppBuildData&)>;
    static std::vector<AppBuildData> GetApps(const std::string& currentApp,
                                             const std::string& store,
                                             const ListSelector& byRaletions);

    // The free edition's id (its redirect when set), else the full edition's.
    static std::string GetId(const AppData& appData, const std::string& fullVersionName,
                             const std::string& freeVersionName);
    // The default entry's value, else the full edition's, else the free edition's.
    static std::string GetName(const AppData& appData, const std::string& fullVersionName,
                               const std::string& freeVersionName);
    static std::string GetIcon(const AppData& appData, const std::string& fullVersionName,
                               const std::string& freeVersionName);
    static AppBuildData ParsBuldData(const nlohmann::json& jsonObject);

    static const AppData* Find(const std::string& shortName);

private:
    const AppBuildData* Build(const std::string& buildName) const;
    static std::string Field(const AppData& appData, const std::string& fullVersionName,
                             const std::string& freeVersionName, std::string AppBuildData::*field);
};

}  // namespace framework
