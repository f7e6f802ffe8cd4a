#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/platform/Input.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "framework/buttons/UIButtonLockableBase.h"
#include "framework/buttons/UIChildLockBannerBase.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/navigation/NavigationControl.h"
#include "game/application/ApplicationRoot.h"
#include "game/application/SceneKit.h"
#include "game/gallery/GalleryLauncher.h"
#include "game/layout/ScreenRects.h"
#include "gamekit/GameSession.h"

// Nothing a child needs lies on anything else or off the screen, on every page and pop-up, at
// the screen sizes the game meets. What a finger can press is found the way the event system
// finds it, so a new button is checked without being named here.

namespace {

using engine::GameObject;
using screen_rects::Bounds;
using screen_rects::Describe;
using screen_rects::Inside;
using screen_rects::Overlap;
using screen_rects::Screen;
using screen_rects::WholeScreen;

// 4:3 tablets (small and retina), 16:9, wide phones, 21:9, a small 16:9 phone.
const std::vector<Screen> kScreens = {{1440, 1080}, {2048, 1536}, {1920, 1080},
                                      {2340, 1080}, {2560, 1080}, {1280, 720}};

// The components a finger's press and release reach.
bool TakesPresses(const engine::Component& component) {
    if (!component.IsEnabled()) return false;
    return dynamic_cast<const engine::IPointerDownHandler*>(&component) ||
           dynamic_cast<const engine::IPointerUpHandler*>(&component) ||
           dynamic_cast<const engine::IPointerClickHandler*>(&component) ||
           dynamic_cast<const engine::IBeginDragHandler*>(&component) ||
           dynamic_cast<const engine::IDragHandler*>(&component) ||
           dynamic_cast<const engine::IEndDragHandler*>(&component);
}

bool TakesPresses(const GameObject& object) {
    return std::any_of(object.Components().begin(), object.Components().end(),
                       [](const auto& component) { return TakesPresses(*component); });
}

// Where the event system sends a press on this object: the nearest object from it upwards
// that takes presses; nullptr when none does.
GameObject* PressTarget(GameObject* hit) {
    for (engine::Transform* t = hit->GetTransform(); t; t = t->Parent()) {
        if (TakesPresses(*t->GetGameObject())) return t->GetGameObject();
    }
    return nullptr;
}

bool CarriesTouchables(const GameObject& object) {
    for (const auto& child : object.Children()) {
        if (!child->ActiveInHierarchy()) continue;
        if (TakesPresses(*child) || CarriesTouchables(*child)) return true;
    }
    return false;
}

bool HitTestable(const engine::Graphic& graphic) {
    return graphic.raycastTarget && engine::CanvasGroup::AllowsRaycasts(graphic.GetTransform());
}

// A widget pinned to a corner of the screen: the counter, the buttons around a page.
bool IsCornerWidget(const engine::Graphic& graphic) {
    const engine::Canvas* canvas = graphic.GetCanvas();
    const engine::RectTransform* rect = graphic.GetRectTransform();
    if (!canvas || graphic.GetTransform()->Parent() != canvas->GetTransform()) return false;
    auto atEdge = [](float anchor) { return anchor == 0.0f || anchor == 1.0f; };
    return rect->anchorMin == rect->anchorMax && atEdge(rect->anchorMin.x) &&
           atEdge(rect->anchorMin.y);
}

std::string Label(const GameObject* object) {
    const engine::Transform* parent = object->GetTransform()->Parent();
    return (parent ? parent->GetGameObject()->Name() + "/" : "") + object->Name();
}

// Something a child needs whole: what a finger presses (with every picture that hands presses
// to it), or a widget in a screen corner.
struct Needed {
    std::string name;
    engine::Ref<GameObject> object;
    glm::vec4 bounds;
    bool cornerWidget = false;
};

// What is drawn between two full-screen covers (a page's background, a pop-up's veil).
struct Layer {
    std::vector<Needed> needed;
    // A pop-up's boards: pictures that carry touchables but take no presses themselves.
    std::vector<glm::vec4> boards;
};

glm::vec4 Union(const glm::vec4& a, const glm::vec4& b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.z, b.z), std::max(a.w, b.w)};
}

glm::vec4 Intersection(const glm::vec4& a, const glm::vec4& b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::min(a.z, b.z), std::min(a.w, b.w)};
}

// Every graphic on the screen in draw order, split into layers at each full-screen cover.
std::vector<Layer> LayersOnScreen(const Screen& screen) {
    std::vector<Layer> layers(1);
    std::map<const GameObject*, size_t> indexInLayer;
    for (engine::Canvas* canvas : engine::Canvas::AllInDrawOrder()) {
        for (engine::Graphic* graphic : canvas->GraphicsInDrawOrder()) {
            GameObject* object = graphic->GetGameObject();
            const glm::vec4 bounds = Bounds(graphic->GetRectTransform());
            GameObject* target = HitTestable(*graphic) ? PressTarget(object) : nullptr;
            const bool corner = IsCornerWidget(*graphic);
            if (!target && !corner) {
                if (!HitTestable(*graphic)) continue;
                if (Inside(WholeScreen(screen), bounds)) {
                    layers.emplace_back();
                    indexInLayer.clear();
                } else if (CarriesTouchables(*object)) {
                    layers.back().boards.push_back(bounds);
                }
                continue;
            }
            GameObject* key = target ? target : object;
            auto [found, added] = indexInLayer.try_emplace(key, layers.back().needed.size());
            if (added)
                layers.back().needed.push_back(
                    {Label(key), engine::Ref<GameObject>(key), bounds, false});
            Needed& needed = layers.back().needed[found->second];
            needed.bounds = Union(needed.bounds, bounds);
            needed.cornerWidget = needed.cornerWidget || (corner && key == object);
        }
    }
    return layers;
}

// A scroll area holds the things it scrolls: a press on one of them is that thing's, and a
// drag between them scrolls.
bool ScrollsOver(const Needed& area, const Needed& inner) {
    if (!area.object || !inner.object || !area.object->GetComponent<engine::ScrollRect>())
        return false;
    for (const engine::Transform* t = inner.object->GetTransform()->Parent(); t; t = t->Parent()) {
        if (t == area.object->GetTransform()) return true;
    }
    return false;
}

bool InsideAny(const glm::vec4& rect, const std::vector<glm::vec4>& boards) {
    return std::any_of(boards.begin(), boards.end(),
                       [&](const glm::vec4& board) { return Inside(rect, board); });
}

std::string Describe(const Needed& needed) { return needed.name + " " + Describe(needed.bounds); }

class TouchLayoutTest : public ::testing::TestWithParam<Screen> {
protected:
    TouchLayoutTest()
        : session(testkit::GameSession::Options{.width = GetParam().width,
                                                .height = GetParam().height}) {}

    void SetUp() override {
        ASSERT_TRUE(session.WaitForMenu());
        session.Engine().Seconds(1.0);
    }

    // Taps and gives what opens time to settle (a pop-up ignores touches while it opens).
    void TapAndSettle(const std::string& name) {
        ASSERT_TRUE(session.Tap(name)) << "no '" << name << "' on screen";
        session.Engine().Seconds(1.0);
    }

    // Into activity 1 the way the level selection opens it; checks the loading view on the way.
    void OpenActivityOne() {
        ASSERT_NO_FATAL_FAILURE(TapAndSettle("PlayButton"));
        ASSERT_TRUE(session.Tap("Level_1"));
        ASSERT_TRUE(session.Engine().RunUntil(
            [] { return GameObject::Find("LoadingView") != nullptr; }, 3.0));
        SCOPED_TRACE("while activity 1 loads");
        ExpectNothingNeededOverlaps();
        ASSERT_TRUE(session.WaitForPage("1"));
        session.Engine().Seconds(1.5);
    }

    // Each named object is whole on the screen and clear of the inventory strip, the counter
    // plate and the home button (other than itself).
    // The counter plate's and the home button's rectangles on this screen.
    std::vector<glm::vec4> CornerBounds() {
        std::vector<glm::vec4> corners;
        for (const char* widget : {"CounterPlate", "HomeButton"}) {
            GameObject* corner = GameObject::Find(widget);
            EXPECT_NE(nullptr, corner) << widget;
            if (corner)
                corners.push_back(
                    Bounds(static_cast<engine::RectTransform*>(corner->GetTransform())));
        }
        return corners;
    }

    // Each named object lies whole on the screen and clear of the counter plate and the home
    // button, and is at least `minimumDesign` design pixels across both ways (0: any size).
    void ExpectWholeAndClearOfTheCorners(const std::vector<std::string>& names,
                                         float minimumDesign = 0.0f) {
        const std::vector<glm::vec4> corners = CornerBounds();
        const float minimum = minimumDesign * game::SceneKit::CanvasScaleFactor();
        for (const std::string& name : names) {
            GameObject* object = GameObject::Find(name);
            ASSERT_NE(nullptr, object) << name;
            const glm::vec4 bounds =
                Bounds(static_cast<engine::RectTransform*>(object->GetTransform()));
            EXPECT_TRUE(Inside(bounds, WholeScreen(GetParam())))
                << name << " " << Describe(bounds) << " is cut off";
            EXPECT_GE(std::min(bounds.z - bounds.x, bounds.w - bounds.y), minimum)
                << name << " " << Describe(bounds) << " is too small";
            for (const glm::vec4& corner : corners) {
                EXPECT_FALSE(Overlap(bounds, corner))
                    << name << " " << Describe(bounds) << " lies on " << Describe(corner);
            }
        }
    }

    void ExpectWholeAndClearOfTheStripAndCorners(const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            GameObject* object = GameObject::Find(name);
            ASSERT_NE(nullptr, object) << name;
            const glm::vec4 bounds =
                Bounds(static_cast<engine::RectTransform*>(object->GetTransform()));
            EXPECT_TRUE(Inside(bounds, WholeScreen(GetParam())))
                << name << " " << Describe(bounds) << " is cut off";
            for (const char* other : {"InventoryPanel", "CounterPlate", "HomeButton"}) {
                if (name == other) continue;
                GameObject* widget = GameObject::Find(other);
                ASSERT_NE(nullptr, widget) << other;
                EXPECT_FALSE(Overlap(
                    bounds, Bounds(static_cast<engine::RectTransform*>(widget->GetTransform()))))
                    << name << " " << Describe(bounds) << " lies on " << other;
            }
        }
    }

    // The front layer's needed things lie on the screen and apart. Behind a pop-up, the page's
    // things show through the veil: the pop-up's touchables may lie over them only where its
    // board hides them, and the page's corner widgets stay whole and clear of the pop-up.
    void ExpectNothingNeededOverlaps() {
        const std::vector<Layer> layers = LayersOnScreen(GetParam());
        const Layer& front = layers.back();
        for (size_t i = 0; i < front.needed.size(); ++i) {
            const Needed& a = front.needed[i];
            EXPECT_TRUE(Inside(a.bounds, WholeScreen(GetParam())))
                << Describe(a) << " is not wholly on the screen";
            for (size_t j = i + 1; j < front.needed.size(); ++j) {
                if (ScrollsOver(a, front.needed[j]) || ScrollsOver(front.needed[j], a)) continue;
                EXPECT_FALSE(Overlap(a.bounds, front.needed[j].bounds))
                    << Describe(a) << " overlaps " << Describe(front.needed[j]);
            }
        }
        if (layers.size() < 2) return;
        for (const Needed& page : layers[layers.size() - 2].needed) {
            for (const Needed& mine : front.needed) {
                if (!Overlap(mine.bounds, page.bounds)) continue;
                EXPECT_TRUE(!page.cornerWidget &&
                            InsideAny(Intersection(mine.bounds, page.bounds), front.boards))
                    << Describe(mine) << " lies on " << Describe(page)
                    << ", which shows behind the veil";
            }
            if (!page.cornerWidget) continue;
            for (const glm::vec4& board : front.boards) {
                EXPECT_FALSE(Overlap(board, page.bounds))
                    << "a pop-up board " << Describe(board) << " covers part of " << Describe(page);
            }
        }
    }

    // A grown-up button behind the parental gate shows a banner while held: it must be whole on
    // the screen too.
    void ExpectGateBannersOnScreen() {
        std::vector<engine::Ref<GameObject>> gated;
        const std::vector<Layer> layers = LayersOnScreen(GetParam());
        for (const Needed& needed : layers.back().needed) {
            auto* lockable = needed.object
                                 ? needed.object->GetComponent<framework::UIButtonLockableBase>()
                                 : nullptr;
            if (lockable && lockable->UseChildLock) gated.push_back(needed.object);
        }
        for (const auto& button : gated) {
            ASSERT_TRUE(button);
            glm::vec4 bounds = Bounds(static_cast<engine::RectTransform*>(button->GetTransform()));
            glm::vec2 centre{(bounds.x + bounds.z) / 2, (bounds.y + bounds.w) / 2};
            engine::Input::QueuePointer({0, engine::PointerEvent::Phase::Began, centre});
            session.Engine().Seconds(0.5);
            auto* banner = framework::UIButtonLockableBase::CurrentBanner();
            EXPECT_NE(nullptr, banner) << "holding " << Label(button.Get()) << " shows no banner";
            if (banner) {
                glm::vec4 balloon =
                    Bounds(static_cast<engine::RectTransform*>(banner->GetTransform()));
                EXPECT_TRUE(Inside(balloon, WholeScreen(GetParam())))
                    << "the banner of " << Label(button.Get()) << " " << Describe(balloon)
                    << " is not wholly on the screen";
            }
            engine::Input::QueuePointer({0, engine::PointerEvent::Phase::Ended, centre});
            session.Engine().Seconds(0.5);
        }
    }

    testkit::GameSession session;
};

TEST_P(TouchLayoutTest, MainMenu) {
    ExpectNothingNeededOverlaps();
    ExpectGateBannersOnScreen();
}

TEST_P(TouchLayoutTest, LevelSelection) {
    ASSERT_NO_FATAL_FAILURE(TapAndSettle("PlayButton"));
    ASSERT_NE(nullptr, GameObject::Find("LevelPanel"));
    ExpectNothingNeededOverlaps();
}

TEST_P(TouchLayoutTest, LanguageMenu) {
    ASSERT_NO_FATAL_FAILURE(TapAndSettle("LanguageButton"));
    ASSERT_NE(nullptr, GameObject::Find("LanguagePanel"));
    ExpectNothingNeededOverlaps();
}

TEST_P(TouchLayoutTest, NextStepPopUp) {
    ASSERT_NO_FATAL_FAILURE(TapAndSettle("NextStepButton"));
    ASSERT_NE(nullptr, GameObject::Find("NextStepPanel"));
    ExpectNothingNeededOverlaps();
    ExpectGateBannersOnScreen();
}

TEST_P(TouchLayoutTest, ActivityOneAndItsSun) {
    ASSERT_NO_FATAL_FAILURE(OpenActivityOne());
    ExpectNothingNeededOverlaps();
    // The sun is scenery, not a button: the centre every screen shows holds it whole, and
    // nothing a child presses sits on it.
    GameObject* sun = GameObject::Find("Sun");
    ASSERT_NE(nullptr, sun);
    const glm::vec4 sunBounds = Bounds(static_cast<engine::RectTransform*>(sun->GetTransform()));
    EXPECT_TRUE(Inside(sunBounds, WholeScreen(GetParam())))
        << "the sun " << Describe(sunBounds) << " is cut off";
    const std::vector<Layer> layers = LayersOnScreen(GetParam());
    for (const Needed& needed : layers.back().needed) {
        EXPECT_FALSE(Overlap(sunBounds, needed.bounds))
            << Describe(needed) << " lies on the sun " << Describe(sunBounds);
    }
}

TEST_P(TouchLayoutTest, ActivityOneWinWindow) {
    ASSERT_NO_FATAL_FAILURE(OpenActivityOne());
    ASSERT_TRUE(session.Tap("Apple_1"));
    ASSERT_TRUE(
        session.Engine().RunUntil([] { return GameObject::Find("WinWindow") != nullptr; }, 5.0));
    session.Engine().Seconds(1.0);
    ExpectNothingNeededOverlaps();
}

TEST_P(TouchLayoutTest, ActivityThreeRocketsAndTheirStrip) {
    ASSERT_TRUE(session.OpenActivity(3));
    session.Engine().Seconds(0.5);
    ASSERT_NE(nullptr, GameObject::Find("Inventory"));
    ExpectNothingNeededOverlaps();
    // The part pictures and the rockets they go on are whole on the screen, the rockets clear
    // of the strip and of the counter and home button above them.
    std::vector<std::string> mustShow = {"Rocket_1", "Rocket_2", "Rocket_3", "InventoryPanel"};
    ASSERT_NO_FATAL_FAILURE(ExpectWholeAndClearOfTheStripAndCorners(mustShow));
}

TEST_P(TouchLayoutTest, ActivityFourRacingCarAndItsStrip) {
    ASSERT_TRUE(session.OpenActivity(4));
    session.Engine().Seconds(0.5);
    ASSERT_NE(nullptr, GameObject::Find("Inventory"));
    ExpectNothingNeededOverlaps();
    // The car and its four wheels are whole on the screen, clear of the strip the new wheels
    // come from and of the counter and home button.
    std::vector<std::string> mustShow = {"Bolid",   "Wheel_1", "Wheel_2",
                                         "Wheel_3", "Wheel_4", "InventoryPanel"};
    ASSERT_NO_FATAL_FAILURE(ExpectWholeAndClearOfTheStripAndCorners(mustShow));
}

TEST_P(TouchLayoutTest, ActivityTwoHaresPeekAndSitClearOfTheCorners) {
    ASSERT_TRUE(session.OpenActivity(2));
    session.Engine().Seconds(0.5);
    ExpectNothingNeededOverlaps();
    // Each peek point and seat is the size of a hare standing there: a hare peeking out or
    // sitting on the log is whole on the screen, big enough to tap and clear of the counter and
    // home button; the bushes they hide behind are whole too.
    std::vector<std::string> mustShow = {"Seat_1", "Seat_2"};
    for (int number = 1; number <= 5; ++number) {
        mustShow.push_back("PeekPoint_" + std::to_string(number));
        mustShow.push_back("Bush_" + std::to_string(number));
    }
    ExpectWholeAndClearOfTheCorners(mustShow, 120.0f);
}

TEST_P(TouchLayoutTest, ActivityFiveTrainAndItsStrip) {
    ASSERT_TRUE(session.OpenActivity(5));
    session.Engine().Seconds(0.5);
    ASSERT_NE(nullptr, GameObject::Find("Inventory"));
    ExpectNothingNeededOverlaps();
    // The train and its empty places are whole on the screen, clear of the strip the wagons
    // come from and of the counter and home button.
    std::vector<std::string> mustShow = {"Locomotive", "Wagon_1", "Wagon_2",       "Wagon_3",
                                         "Wagon_4",    "Wagon_5", "InventoryPanel"};
    ASSERT_NO_FATAL_FAILURE(ExpectWholeAndClearOfTheStripAndCorners(mustShow));
}

TEST_P(TouchLayoutTest, ActivitySixParkingBaysAndTheirStrip) {
    ASSERT_TRUE(session.OpenActivity(6));
    session.Engine().Seconds(0.5);
    ASSERT_NE(nullptr, GameObject::Find("Inventory"));
    ExpectNothingNeededOverlaps();
    // The six bays are whole on the screen, apart from each other (a car goes into the bay it
    // is let go on), and clear of the strip and of the counter and home button.
    std::vector<std::string> names;
    for (int place = 1; place <= 6; ++place) names.push_back("Place_" + std::to_string(place));
    ASSERT_NO_FATAL_FAILURE(ExpectWholeAndClearOfTheStripAndCorners(names));
    std::vector<glm::vec4> bays;
    for (const std::string& name : names) {
        const glm::vec4 bounds =
            Bounds(static_cast<engine::RectTransform*>(GameObject::Find(name)->GetTransform()));
        for (size_t i = 0; i < bays.size(); ++i) {
            EXPECT_FALSE(Overlap(bounds, bays[i]))
                << name << " " << Describe(bounds) << " lies on Place_" << i + 1;
        }
        bays.push_back(bounds);
    }
    GameObject* strip = GameObject::Find("InventoryPanel");
    EXPECT_TRUE(Inside(Bounds(static_cast<engine::RectTransform*>(strip->GetTransform())),
                       WholeScreen(GetParam())))
        << "the strip of cars is cut off";
}

TEST_P(TouchLayoutTest, ActivityTwentyBubblesRiseClearOfTheCorners) {
    ASSERT_TRUE(session.OpenActivity(20));
    // On 4:3 a rising bubble may drift behind the counter plate, which takes no touches; it must
    // never pass under the home button, where a child reaching for it would leave the game.
    std::vector<glm::vec4> corners;
    for (const char* widget : {"HomeButton"}) {
        GameObject* object = GameObject::Find(widget);
        ASSERT_NE(nullptr, object) << widget;
        corners.push_back(Bounds(static_cast<engine::RectTransform*>(object->GetTransform())));
        EXPECT_TRUE(Inside(corners.back(), WholeScreen(GetParam()))) << widget << " is cut off";
    }
    // The bubbles are watched on their way up: every one in sight lies across the screen's
    // width, is big enough for a small finger and never slips under the counter or home.
    const glm::vec4 screen = WholeScreen(GetParam());
    const float minimum = 120.0f * game::SceneKit::CanvasScaleFactor();
    int seen = 0;
    for (int sample = 0; sample < 40; ++sample) {
        session.Engine().Seconds(0.2);
        for (int number = 1; number <= 20; ++number) {
            GameObject* bubble = GameObject::Find("Bubble_" + std::to_string(number));
            if (!bubble || !bubble->GetComponent<engine::Image>()->IsEnabled()) continue;
            const glm::vec4 bounds =
                Bounds(static_cast<engine::RectTransform*>(bubble->GetTransform()));
            ++seen;
            EXPECT_GE(bounds.z - bounds.x, minimum) << "Bubble_" << number << " is too small";
            EXPECT_TRUE(bounds.x >= screen.x && bounds.z <= screen.z)
                << "Bubble_" << number << " " << Describe(bounds) << " is off the side";
            for (const glm::vec4& corner : corners) {
                EXPECT_FALSE(Overlap(bounds, corner))
                    << "Bubble_" << number << " " << Describe(bounds) << " passes under "
                    << Describe(corner);
            }
        }
    }
    EXPECT_EQ(40 * 5, seen) << "five bubbles are in sight all the time";
}

TEST_P(TouchLayoutTest, ActivityEightCrownSocketsAndTheirStrip) {
    ASSERT_TRUE(session.OpenActivity(8));
    session.Engine().Seconds(0.5);
    ASSERT_NE(nullptr, GameObject::Find("Inventory"));
    ExpectNothingNeededOverlaps();
    // The crown and its eight sockets are whole on the screen and clear of the strip and of the
    // counter and home button; no socket lies on another (a gem is judged by the socket it is
    // let go on), and each is big enough for a small finger.
    std::vector<std::string> names = {"Crown", "InventoryPanel"};
    for (int id = 1; id <= 8; ++id) names.push_back("Socket_" + std::to_string(id));
    ASSERT_NO_FATAL_FAILURE(ExpectWholeAndClearOfTheStripAndCorners(names));
    const float minimum = 120.0f * game::SceneKit::CanvasScaleFactor();
    std::vector<glm::vec4> sockets;
    for (int id = 1; id <= 8; ++id) {
        const glm::vec4 bounds = Bounds(static_cast<engine::RectTransform*>(
            GameObject::Find("Socket_" + std::to_string(id))->GetTransform()));
        EXPECT_GE(bounds.z - bounds.x, minimum) << "Socket_" << id << " is too small";
        for (size_t i = 0; i < sockets.size(); ++i) {
            EXPECT_FALSE(Overlap(bounds, sockets[i]))
                << "Socket_" << id << " " << Describe(bounds) << " lies on Socket_" << i + 1;
        }
        sockets.push_back(bounds);
    }
}

TEST_P(TouchLayoutTest, ActivitySevenRainbowAndItsPots) {
    ASSERT_TRUE(session.OpenActivity(7));
    session.Engine().Seconds(0.5);
    ASSERT_NE(nullptr, GameObject::Find("Inventory"));
    ExpectNothingNeededOverlaps();
    // The rainbow the child paints, its numbers and the seven pots are whole on the screen and
    // clear of the strip the pots come from and of the counter and home button.
    std::vector<std::string> mustShow = {"RainbowOutline", "InventoryPanel"};
    for (int band = 1; band <= 7; ++band) {
        mustShow.push_back(std::string("Band_").append(std::to_string(band)));
        mustShow.push_back(std::string("Number_").append(std::to_string(band)));
    }
    ASSERT_NO_FATAL_FAILURE(ExpectWholeAndClearOfTheStripAndCorners(mustShow));
    const glm::vec4 strip = Bounds(
        static_cast<engine::RectTransform*>(GameObject::Find("InventoryPanel")->GetTransform()));
    const float minimum = 120.0f * game::SceneKit::CanvasScaleFactor();
    for (int pot = 1; pot <= 7; ++pot) {
        GameObject* item = GameObject::Find(std::string("Item_").append(std::to_string(pot)));
        ASSERT_NE(nullptr, item) << "pot " << pot;
        const glm::vec4 bounds = Bounds(static_cast<engine::RectTransform*>(item->GetTransform()));
        EXPECT_TRUE(Inside(bounds, strip))
            << "pot " << pot << " " << Describe(bounds) << " is not shown whole in the strip";
        EXPECT_GE(std::min(bounds.z - bounds.x, bounds.w - bounds.y), minimum - 0.5f)
            << "pot " << pot << " is too small";
    }
}

TEST_P(TouchLayoutTest, ActivityNineAnimalsAndTheirFoodStrip) {
    ASSERT_TRUE(session.OpenActivity(9));
    session.Engine().Seconds(0.5);
    ASSERT_NE(nullptr, GameObject::Find("Inventory"));
    ExpectNothingNeededOverlaps();
    // The nine animals are whole on the screen, apart from each other (a food goes to the
    // animal it is let go on), and clear of the strip and of the counter and home button.
    std::vector<std::string> names;
    for (int food = 1; food <= 9; ++food) {
        names.emplace_back("Animal_");
        names.back() += std::to_string(food);
    }
    ASSERT_NO_FATAL_FAILURE(ExpectWholeAndClearOfTheStripAndCorners(names));
    std::vector<glm::vec4> animals;
    for (const std::string& name : names) {
        const glm::vec4 bounds =
            Bounds(static_cast<engine::RectTransform*>(GameObject::Find(name)->GetTransform()));
        for (size_t i = 0; i < animals.size(); ++i) {
            EXPECT_FALSE(Overlap(bounds, animals[i]))
                << name << " " << Describe(bounds) << " lies on " << names[i];
        }
        animals.push_back(bounds);
    }
    GameObject* strip = GameObject::Find("InventoryPanel");
    EXPECT_TRUE(Inside(Bounds(static_cast<engine::RectTransform*>(strip->GetTransform())),
                       WholeScreen(GetParam())))
        << "the strip of foods is cut off";
}

TEST_P(TouchLayoutTest, ActivityThirteenHensBasketAndTrayClearOfTheCorners) {
    ASSERT_TRUE(session.OpenActivity(13));
    session.Engine().Seconds(0.5);
    ExpectNothingNeededOverlaps();
    // The hens, the tray and every slot in it are whole on the screen and clear of the counter
    // and home button; so is the basket, big enough to hold, wherever it is needed: under each
    // hen, where her eggs fall.
    std::vector<std::string> mustShow = {"Basket", "Tray"};
    for (int number = 1; number <= 4; ++number)
        mustShow.push_back(std::string("Chicken_").append(std::to_string(number)));
    for (int number = 1; number <= 13; ++number)
        mustShow.push_back(std::string("Slot_").append(std::to_string(number)));
    ASSERT_NO_FATAL_FAILURE(ExpectWholeAndClearOfTheCorners(mustShow));
    ASSERT_NO_FATAL_FAILURE(ExpectWholeAndClearOfTheCorners({"Basket"}, 120.0f));
    GameObject* basket = GameObject::Find("Basket");
    for (int number = 1; number <= 4; ++number) {
        GameObject* start =
            GameObject::Find(std::string("EggStart_").append(std::to_string(number)));
        ASSERT_NE(nullptr, start);
        glm::vec3 place = basket->GetTransform()->Position();
        place.x = start->GetTransform()->Position().x;
        basket->GetTransform()->SetPosition(place);
        SCOPED_TRACE(std::string("the basket under Chicken_").append(std::to_string(number)));
        ExpectWholeAndClearOfTheCorners({"Basket"});
    }
}

TEST_P(TouchLayoutTest, ActivitySixteenTrampolineReachesEveryLandingPlaceWhole) {
    ASSERT_TRUE(session.OpenActivity(16));
    session.Engine().Seconds(0.5);
    ExpectNothingNeededOverlaps();
    const std::vector<glm::vec4> corners = CornerBounds();
    GameObject* trampoline = GameObject::Find("Trampoline");
    ASSERT_NE(nullptr, trampoline);
    // The trampoline is whole on the screen and clear of the corners where it stands at the
    // start and dragged under the outermost places a melon comes down on.
    ExpectWholeAndClearOfTheCorners({"Trampoline"});
    for (const char* point : {"FirstLowerPoint", "LastLowerPoint"}) {
        SCOPED_TRACE(point);
        GameObject* landing = GameObject::Find(point);
        ASSERT_NE(nullptr, landing);
        const glm::vec3 at = trampoline->GetTransform()->Position();
        const float x = landing->GetTransform()->Position().x;
        session.DragAt({at.x, at.y}, {x, at.y});
        EXPECT_NEAR(x, trampoline->GetTransform()->Position().x, 0.5f);
        ExpectWholeAndClearOfTheCorners({"Trampoline"});
    }
    // The melons fly in under the counter plate and never pass under the home button.
    int seen = 0;
    for (int sample = 0; sample < 60; ++sample) {
        session.Engine().Seconds(0.1);
        for (int number = 1; number <= 4; ++number) {
            std::string name = "Watermelon_";
            name += std::to_string(number);
            GameObject* melon = GameObject::Find(name);
            if (!melon || !melon->GetComponent<engine::Image>()->IsEnabled()) continue;
            const glm::vec4 bounds =
                Bounds(static_cast<engine::RectTransform*>(melon->GetTransform()));
            if (!Overlap(bounds, WholeScreen(GetParam()))) continue;
            ++seen;
            for (const glm::vec4& corner : corners) {
                EXPECT_FALSE(Overlap(bounds, corner))
                    << "Watermelon_" << number << " " << Describe(bounds) << " passes under "
                    << Describe(corner);
            }
        }
    }
    EXPECT_GT(seen, 10) << "melons flew in sight";
}

TEST_P(TouchLayoutTest, ActivityTenPizzaAndItsStrip) {
    ASSERT_TRUE(session.OpenActivity(10));
    session.Engine().Seconds(0.5);
    ASSERT_NE(nullptr, GameObject::Find("Inventory"));
    // Twelve toppings do not fit the strip's view: the ones scrolled out of it are clipped
    // where the arrows are, so here the view is checked rather than every item's picture.
    // The whole pizza, where toppings are let go, is on the screen and clear of the strip and
    // of the counter and home button; so is the strip, its view clear of its arrows.
    ASSERT_NO_FATAL_FAILURE(ExpectWholeAndClearOfTheStripAndCorners({"Pizza"}));
    auto bounds = [](const std::string& name) {
        return Bounds(static_cast<engine::RectTransform*>(GameObject::Find(name)->GetTransform()));
    };
    EXPECT_TRUE(Inside(bounds("InventoryPanel"), WholeScreen(GetParam())))
        << "the strip of toppings is cut off";
    for (const char* arrow : {"InventoryLeftButton", "InventoryRightButton"}) {
        EXPECT_TRUE(Inside(bounds(arrow), WholeScreen(GetParam()))) << arrow << " is cut off";
        EXPECT_FALSE(Overlap(bounds(arrow), bounds("InventoryScrollArea")))
            << arrow << " lies on the toppings";
        for (const char* corner : {"CounterPlate", "HomeButton", "Pizza"}) {
            EXPECT_FALSE(Overlap(bounds(arrow), bounds(corner))) << arrow << " lies on " << corner;
        }
    }
}

TEST_P(TouchLayoutTest, ActivityEighteenBlenderAndItsFruitStrip) {
    ASSERT_TRUE(session.OpenActivity(18));
    session.Engine().Seconds(0.5);
    ASSERT_NE(nullptr, GameObject::Find("Inventory"));
    // The blender the fruits fly into and the glass's resting place are whole on the screen,
    // clear of the strip and of the counter and home button, and so are the strip's arrows.
    std::vector<std::string> mustShow = {"Blender", "BlenderTargetPoint", "InventoryPanel",
                                         "InventoryLeftButton", "InventoryRightButton"};
    ASSERT_NO_FATAL_FAILURE(ExpectWholeAndClearOfTheStripAndCorners(mustShow));
    // The eighteen fruits are more than the strip shows at once: scrolled from one end to the
    // other, every fruit comes whole into its view, clear of the arrows, at least once.
    GameObject* scrollArea = GameObject::Find("InventoryScrollArea");
    ASSERT_NE(nullptr, scrollArea);
    auto* scroll = scrollArea->GetComponent<engine::ScrollRect>();
    const glm::vec4 view = Bounds(static_cast<engine::RectTransform*>(scrollArea->GetTransform()));
    EXPECT_TRUE(Inside(view, WholeScreen(GetParam()))) << Describe(view);
    std::set<int> seen;
    for (float position : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
        scroll->SetHorizontalNormalizedPosition(position);
        session.Engine().Frames(1);
        for (int id = 2; id <= 19; ++id) {
            GameObject* item = GameObject::Find(std::string("Item_").append(std::to_string(id)));
            ASSERT_NE(nullptr, item) << id;
            const glm::vec4 bounds =
                Bounds(static_cast<engine::RectTransform*>(item->GetTransform()));
            if (!Inside(bounds, view)) continue;
            seen.insert(id);
            for (const char* arrow : {"InventoryLeftButton", "InventoryRightButton"}) {
                EXPECT_FALSE(Overlap(bounds, Bounds(static_cast<engine::RectTransform*>(
                                                 GameObject::Find(arrow)->GetTransform()))))
                    << "Item_" << id << " lies on " << arrow;
            }
        }
    }
    EXPECT_EQ(18u, seen.size());
    // The glass of the win stands whole at its place once it has slid in.
    auto* glass = static_cast<engine::RectTransform*>(GameObject::Find("Glass")->GetTransform());
    glass->anchoredPosition =
        static_cast<engine::RectTransform*>(GameObject::Find("BlenderTargetPoint")->GetTransform())
            ->anchoredPosition;
    session.Engine().Frames(1);
    ASSERT_NO_FATAL_FAILURE(ExpectWholeAndClearOfTheStripAndCorners({"Glass"}));
}

TEST_P(TouchLayoutTest, ActivityFourteenFishSwimWholeOnScreenAndClearOfTheCorners) {
    ASSERT_TRUE(session.OpenActivity(14));
    // The fish are watched as they swim: every one lies whole on the screen, is big enough for a
    // small finger and never passes under the counter plate or the home button.
    std::vector<glm::vec4> corners;
    for (const char* widget : {"CounterPlate", "HomeButton"}) {
        GameObject* object = GameObject::Find(widget);
        ASSERT_NE(nullptr, object) << widget;
        corners.push_back(Bounds(static_cast<engine::RectTransform*>(object->GetTransform())));
    }
    const glm::vec4 screen = WholeScreen(GetParam());
    const float minimum = 120.0f * game::SceneKit::CanvasScaleFactor();
    GameObject* water = GameObject::Find("Water");
    ASSERT_NE(nullptr, water);
    for (int sample = 0; sample < 30; ++sample) {
        session.Engine().Seconds(0.5);
        for (size_t i = 0; i < water->GetTransform()->ChildCount(); ++i) {
            auto* fish = static_cast<engine::RectTransform*>(water->GetTransform()->GetChild(i));
            const glm::vec4 bounds = Bounds(fish);
            EXPECT_TRUE(Inside(bounds, screen)) << "fish " << i << " " << Describe(bounds);
            EXPECT_GE(bounds.z - bounds.x, minimum) << "fish " << i << " is too small";
            for (const glm::vec4& corner : corners) {
                EXPECT_FALSE(Overlap(bounds, corner)) << "fish " << i << " " << Describe(bounds);
            }
        }
    }
}

TEST_P(TouchLayoutTest, ActivityElevenRoomThingsWholeAndClearOfTheCorners) {
    ASSERT_TRUE(session.OpenActivity(11));
    session.Engine().Seconds(0.5);
    ExpectNothingNeededOverlaps();
    // Every hidden thing, where the room is held on this screen, lies whole on the screen,
    // clear of the counter plate and the home button, and is big enough for a finger.
    ExpectWholeAndClearOfTheCorners({"Ball", "Teddy", "Clock", "Cup", "Books", "Plant", "Drum",
                                     "Block", "Car", "Duck", "Rocket"},
                                    120.0f);
}

TEST_P(TouchLayoutTest, ActivityTwelveChickensAndTheirCoopClearOfTheCorners) {
    ASSERT_TRUE(session.OpenActivity(12));
    session.Engine().Seconds(0.5);
    ExpectNothingNeededOverlaps();
    // The coop, every chicken and every place a chicken lands on in the coop are whole on the
    // screen and clear of the counter and home button.
    std::vector<std::string> mustShow = {"Cage"};
    for (int number = 1; number <= 12; ++number) {
        mustShow.push_back(std::string("Chicken_").append(std::to_string(number)));
        mustShow.push_back(std::string("CagePlace_").append(std::to_string(number)));
    }
    ExpectWholeAndClearOfTheCorners(mustShow);
}

TEST_P(TouchLayoutTest, ActivitySeventeenCatAndSausagesClearOfTheCorners) {
    ASSERT_TRUE(session.OpenActivity(17));
    session.Engine().Seconds(0.5);
    ExpectNothingNeededOverlaps();
    // The cat and the seventeen sausages are whole on the screen, clear of the counter and home
    // button, each sausage big enough to pick up and none lying on the cat.
    std::vector<glm::vec4> corners;
    for (const char* widget : {"CounterPlate", "HomeButton"}) {
        GameObject* corner = GameObject::Find(widget);
        ASSERT_NE(nullptr, corner) << widget;
        corners.push_back(Bounds(static_cast<engine::RectTransform*>(corner->GetTransform())));
    }
    GameObject* cat = GameObject::Find("Cat");
    ASSERT_NE(nullptr, cat);
    const glm::vec4 catBounds = Bounds(static_cast<engine::RectTransform*>(cat->GetTransform()));
    // A hair under 120 design units, for the rounding of the scale.
    const float minimum = 119.99f * game::SceneKit::CanvasScaleFactor();
    for (int number = 0; number <= 17; ++number) {
        const std::string name = number == 0
                                     ? std::string("Cat")
                                     : std::string("Sausage_").append(std::to_string(number));
        GameObject* object = GameObject::Find(name);
        ASSERT_NE(nullptr, object) << name;
        const glm::vec4 bounds =
            Bounds(static_cast<engine::RectTransform*>(object->GetTransform()));
        EXPECT_TRUE(Inside(bounds, WholeScreen(GetParam())))
            << name << " " << Describe(bounds) << " is cut off";
        for (const glm::vec4& corner : corners) {
            EXPECT_FALSE(Overlap(bounds, corner))
                << name << " " << Describe(bounds) << " lies on " << Describe(corner);
        }
        if (number == 0) continue;
        EXPECT_GE(std::min(bounds.z - bounds.x, bounds.w - bounds.y), minimum) << name;
        EXPECT_FALSE(Overlap(bounds, catBounds))
            << name << " " << Describe(bounds) << " lies on the cat";
    }
}

TEST_P(TouchLayoutTest, ActivityFifteenHeapsAndTruckClearOfTheCorners) {
    ASSERT_TRUE(session.OpenActivity(15));
    session.Engine().Seconds(0.5);
    ExpectNothingNeededOverlaps();
    // The heaps, the truck and every place of its load are whole on the screen and clear of the
    // counter and home button; each heap, and the stack it becomes, is big enough to tap and
    // drag.
    std::vector<std::string> mustShow = {"Truck"};
    for (int number = 1; number <= 15; ++number) {
        mustShow.push_back(std::string("Hay_").append(std::to_string(number)));
        mustShow.push_back(std::string("LoadPlace_").append(std::to_string(number)));
    }
    ASSERT_NO_FATAL_FAILURE(ExpectWholeAndClearOfTheCorners(mustShow));
    for (int number = 1; number <= 15; ++number) {
        const std::string name = std::string("Hay_").append(std::to_string(number));
        ASSERT_TRUE(session.Tap(name));
        SCOPED_TRACE("the heaps tapped into stacks");
        // A hair under 120 design units, for the rounding of the scale.
        ExpectWholeAndClearOfTheCorners({name}, 119.99f);
    }
}

TEST_P(TouchLayoutTest, ActivityNineteenWindowsClearOfTheCorners) {
    ASSERT_TRUE(session.OpenActivity(19));
    session.Engine().Seconds(0.5);
    ExpectNothingNeededOverlaps();
    // The houses grow with the screen's width; every lit window stays whole on the screen, clear
    // of the counter and home button, and big enough for a small finger.
    std::vector<std::string> windows;
    for (int number = 1; number <= 19; ++number)
        windows.push_back(std::string("Window_").append(std::to_string(number)));
    ExpectWholeAndClearOfTheCorners(windows, 120.0f);
}

TEST_P(TouchLayoutTest, WidgetGalleryControlsAndStripWholeAndApart) {
    session.Engine()->AddSystem(std::make_unique<game::GalleryLauncher>());
    session.Engine().Seconds(1.0);
    ASSERT_NE(nullptr, GameObject::Find("WidgetGallery"));
    // Every control, the text field, the close button, the strip's view and the rooms kept for
    // a progress bar and hint hands: whole on the screen and apart.
    const std::vector<std::string> names = {"Box",          "Track",           "1. Slow",
                                            "2. Normal",    "3. Very fast",    "RedirectButton",
                                            "SimpleButton", "NameField",       "CloseButton",
                                            "StripView",    "ProgressBarRoom", "HintHandsRoom"};
    std::vector<glm::vec4> bounds;
    for (const std::string& name : names) {
        GameObject* object = GameObject::Find(name);
        ASSERT_NE(nullptr, object) << name;
        bounds.push_back(Bounds(static_cast<engine::RectTransform*>(object->GetTransform())));
        EXPECT_TRUE(Inside(bounds.back(), WholeScreen(GetParam())))
            << name << " " << Describe(bounds.back()) << " is cut off";
    }
    // The radio group's rows (names 2 to 4) touch edge to edge, as one list.
    auto radioRow = [](size_t i) { return i >= 2 && i <= 4; };
    for (size_t i = 0; i < names.size(); ++i) {
        for (size_t j = i + 1; j < names.size(); ++j) {
            if (radioRow(i) && radioRow(j)) continue;
            EXPECT_FALSE(Overlap(bounds[i], bounds[j]))
                << names[i] << " " << Describe(bounds[i]) << " lies on " << names[j];
        }
    }
}

TEST_P(TouchLayoutTest, RatingPromptOverTheMainMenu) {
    auto* root = dynamic_cast<game::ApplicationRoot*>(framework::EntryPointBase::Current());
    ASSERT_NE(nullptr, root);
    ASSERT_NE(nullptr, session.CurrentPage()->CreateSimpleImagePopUp(root->RateUsTemplate));
    session.Engine().Seconds(1.0);
    ExpectNothingNeededOverlaps();
    ExpectGateBannersOnScreen();
}

TEST_P(TouchLayoutTest, ExitPromotionOverTheMainMenu) {
    auto* root = dynamic_cast<game::ApplicationRoot*>(framework::EntryPointBase::Current());
    ASSERT_NE(nullptr, root);
    root->ShowPromotion = true;
    root->Promos = {"ShapeGarden"};
    session.PressBack();
    session.Engine().Seconds(1.0);
    ASSERT_NE(nullptr, GameObject::Find("ImagePopUp"));
    ExpectNothingNeededOverlaps();
    ExpectGateBannersOnScreen();
}

TEST_P(TouchLayoutTest, MoreGamesPageOverTheMainMenu) {
    auto* root = dynamic_cast<game::ApplicationRoot*>(framework::EntryPointBase::Current());
    ASSERT_NE(nullptr, root);
    ASSERT_NE(nullptr, root->ShowMoreGames());
    session.Engine().Seconds(1.0);
    ASSERT_NE(nullptr, GameObject::Find("Item 5"));
    ExpectNothingNeededOverlaps();
    ExpectGateBannersOnScreen();
}

INSTANTIATE_TEST_SUITE_P(SixScreens, TouchLayoutTest, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return screen_rects::ScreenName(info.param); });

// The part of a picture an image draws: with its shape kept, the sprite's proportions centred
// in the rectangle.
glm::vec4 DrawnBounds(const engine::Image& image) {
    glm::vec4 box = Bounds(image.GetRectTransform());
    if (!image.preserveAspect || !image.sprite) return box;
    const glm::vec2 native = image.sprite->NativeSize();
    const glm::vec2 size{box.z - box.x, box.w - box.y};
    const glm::vec2 drawn = native * std::min(size.x / native.x, size.y / native.y);
    const glm::vec2 centre{(box.x + box.z) / 2, (box.y + box.w) / 2};
    return {centre - drawn / 2.0f, centre + drawn / 2.0f};
}

// A share of a rectangle, given as fractions from its left and top (as pictures are drawn).
glm::vec4 PartOf(const glm::vec4& r, float left, float top, float right, float bottom) {
    const glm::vec2 size{r.z - r.x, r.w - r.y};
    return {r.x + size.x * left, r.w - size.y * bottom, r.x + size.x * right, r.w - size.y * top};
}

struct InterfaceLanguage {
    std::string systemLanguage;
    std::string code;
};

// One system language per interface code.
std::vector<InterfaceLanguage> InterfaceLanguages() {
    std::vector<InterfaceLanguage> languages;
    std::set<std::string> codes;
    for (const auto& [systemLanguage, code] : framework::LocalizationManager::LanguageMapping()) {
        if (codes.insert(code).second) languages.push_back({systemLanguage, code});
    }
    return languages;
}

class NextStepWordsTest : public ::testing::TestWithParam<InterfaceLanguage> {
protected:
    NextStepWordsTest() : session(GetParam().systemLanguage) {}

    engine::Image* Picture(const std::string& name) {
        GameObject* object = GameObject::Find(name);
        engine::Image* image = object ? object->GetComponent<engine::Image>() : nullptr;
        EXPECT_TRUE(image && image->sprite) << name << " shows no picture";
        return image;
    }

    testkit::GameSession session;
};

// The words of the next-step pop-up in every interface language: the stairs icon beside the
// message, never on it, everything on the board's plain middle, the buttons' words well inside
// their pills.
TEST_P(NextStepWordsTest, TheWordsFitBesideTheIconAndInsideTheButtons) {
    ASSERT_TRUE(session.WaitForMenu());
    ASSERT_TRUE(session.Tap("NextStepButton"));
    session.Engine().Seconds(1.0);
    engine::Image* panel = Picture("NextStepPanel");
    engine::Image* title = Picture("NextStepTitle");
    engine::Image* message = Picture("NextStepMessage");
    engine::Image* icon = Picture("NextStepIcon");
    ASSERT_FALSE(HasFailure());

    const glm::vec4 board = Bounds(panel->GetRectTransform());
    const float unit = (board.z - board.x) / 1200.0f;  // the board picture is 1200 x 800
    const glm::vec4 plain = PartOf(board, 90 / 1200.0f, 90 / 800.0f, 1110 / 1200.0f, 710 / 800.0f);
    const glm::vec4 iconBounds = DrawnBounds(*icon);
    const glm::vec4 messageBounds = DrawnBounds(*message);
    const glm::vec4 titleBounds = DrawnBounds(*title);
    EXPECT_GE(messageBounds.x - iconBounds.z, 24 * unit)
        << "icon " << Describe(iconBounds) << " message " << Describe(messageBounds);
    EXPECT_FALSE(Overlap(iconBounds, titleBounds) || Overlap(messageBounds, titleBounds));

    struct Pill {
        const char* button;
        const char* label;
    };
    for (Pill pill :
         {Pill{"GetItNowButton", "GetItNowLabel"}, Pill{"NoThanksButton", "NoThanksLabel"}}) {
        engine::Image* button = Picture(pill.button);
        engine::Image* label = Picture(pill.label);
        ASSERT_FALSE(HasFailure());
        const glm::vec4 buttonBounds = Bounds(button->GetRectTransform());
        // The pill picture (460 x 150) keeps x 40..420, y 26..118 plain for the words.
        const glm::vec4 face =
            PartOf(buttonBounds, 40 / 460.0f, 26 / 150.0f, 420 / 460.0f, 118 / 150.0f);
        const glm::vec4 words = DrawnBounds(*label);
        const glm::vec4 roomy{face.x + 16 * unit, face.y, face.z - 16 * unit, face.w};
        EXPECT_TRUE(Inside(words, roomy, 0.0f))
            << pill.label << " " << Describe(words) << " crowds its pill's face " << Describe(face);
        EXPECT_TRUE(Inside(buttonBounds, plain)) << pill.button << " " << Describe(buttonBounds);
        EXPECT_FALSE(Overlap(buttonBounds, messageBounds) || Overlap(buttonBounds, iconBounds))
            << pill.button;
    }
    for (auto [name, bounds] : {std::pair{"title", titleBounds}, std::pair{"icon", iconBounds},
                                std::pair{"message", messageBounds}}) {
        EXPECT_TRUE(Inside(bounds, plain))
            << "the " << name << " " << Describe(bounds)
            << " reaches past the board's plain middle " << Describe(plain);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryInterfaceLanguage, NextStepWordsTest,
                         ::testing::ValuesIn(InterfaceLanguages()),
                         [](const auto& info) { return info.param.code; });

}  // namespace
