/*
 * Lets environment variables switch on notices, promotions and the more-games pop-up for a test
 * run. InEnvironment tells whether any variable is set, ReadEnvironment turns them into fields,
 * and ApplyTo copies the notice and promotion settings to the application root. More games cannot
 * be applied that early, so Start leaves it to a routine that waits for a page.
 */
#include "game/application/TestConfiguration.h"

#include <cstdlib>
#include <sstream>

#include "engine/core/Log.h"
#include "framework/navigation/NavigationControl.h"
#include "framework/navigation/NavigationControllerBase.h"
#include "game/application/ApplicationRoot.h"

namespace game {
namespace {

const char* Variable(const char* name) { return std::getenv(name); }

// Only the exact text "1" counts as on; "true", "0" and an unset variable are all off.
bool IsOn(const char* name) {
    const char* value = Variable(name);
    return value && std::string(value) == "1";
}

bool IsSafeName(const std::string& name) {
    if (name.empty() || name.size() > 64) return false;
    for (char c : name) {
        bool letterOrDigit =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!letterOrDigit) return false;
    }
    return true;
}

}  // namespace

// Being set is enough, whatever the value: a rate notice of "0" still brings the configuration in,
// and ApplyTo then turns the notice off.
bool TestConfiguration::InEnvironment() {
    return Variable(RateNoticeVariable) || Variable(PromotionsVariable) ||
           Variable(MoreGamesVariable);
}

std::vector<std::string> TestConfiguration::PromotionNames(const std::string& list) {
    std::vector<std::string> names;
    std::stringstream stream(list);
    std::string name;
    // "abc,,x_1,de" yields "abc" and "de", with a warning each for the empty name and for "x_1".
    // An empty list yields no names and no warning.
    while (std::getline(stream, name, ',')) {
        if (IsSafeName(name)) {
            names.push_back(name);
        } else {
            engine::Log::Warning("Test configuration: '{0}' is no promotion name; it is left out",
                                 name);
        }
    }
    return names;
}

void TestConfiguration::ReadEnvironment() {
    RateNotice = IsOn(RateNoticeVariable);
    MoreGames = IsOn(MoreGamesVariable);
    if (const char* promotions = Variable(PromotionsVariable)) {
        Promotions = PromotionNames(promotions);
    }
}

void TestConfiguration::ApplyTo(ApplicationRoot& root) const {
    root.OfferRatingNotice = RateNotice;
    // Set but empty still counts: promotions are then shown with an empty list. Unset leaves the
    // root's own values alone.
    if (Promotions) {
        root.ShowPromotion = true;
        root.Promos = *Promotions;
    }
    engine::Log::Info("Test configuration: rating notice {0}, promotions {1}, more games {2}",
                      RateNotice ? "on" : "off", Promotions ? Promotions->size() : 0u,
                      MoreGames ? "on" : "off");
}

void TestConfiguration::Start() {
    if (MoreGames) StartRoutine(OpenMoreGamesWhenStarted());
}

engine::Routine TestConfiguration::OpenMoreGamesWhenStarted() {
    // ShowMoreGames needs an active page to hang the pop-up on, and at Start there may be none
    // yet.
    co_await engine::Until([] {
        framework::NavigationControllerBase* navigation =
            framework::EntryPointBase::NavigationController();
        framework::NavigationControl* page = navigation ? navigation->ActivPage() : nullptr;
        return page && page->IsActiv;
    });
    if (auto* root = dynamic_cast<ApplicationRoot*>(framework::EntryPointBase::Current())) {
        root->ShowMoreGames();
    }
}

}  // namespace game
