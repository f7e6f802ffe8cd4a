#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/scene/Component.h"

namespace game {

class ApplicationRoot;

// Switches that only tests use, read from the environment of the process: nothing a child or a
// parent sets by accident.
//   COUNT_ALONG_TEST_RATE_NOTICE=1           the rating notice joins the start-up notices
//   COUNT_ALONG_TEST_PROMOTIONS=Name,Name    back on the main menu offers these promotions
//   COUNT_ALONG_TEST_MORE_GAMES=1            the more-games page opens once the game has started
// Promotion names are letters and digits only; another name is logged and left out.
class TestConfiguration : public engine::MonoBehaviour {
public:
    static constexpr const char* RateNoticeVariable = "COUNT_ALONG_TEST_RATE_NOTICE";
    static constexpr const char* PromotionsVariable = "COUNT_ALONG_TEST_PROMOTIONS";
    static constexpr const char* MoreGamesVariable = "COUNT_ALONG_TEST_MORE_GAMES";

    bool RateNotice = false;
    std::optional<std::vector<std::string>> Promotions;
    bool MoreGames = false;

    // Whether any switch is set in the environment.
    static bool InEnvironment();
    // The promotion names of a comma-separated list; unsafe names are left out.
    static std::vector<std::string> PromotionNames(const std::string& list);
    void ReadEnvironment();
    // Configures the application object before its creation step runs.
    void ApplyTo(ApplicationRoot& root) const;

protected:
    void Start() override;

private:
    engine::Routine OpenMoreGamesWhenStarted();
};

}  // namespace game
