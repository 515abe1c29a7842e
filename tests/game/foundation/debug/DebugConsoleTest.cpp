/*
 * Drives the debug console as a player would and compares what it shows and changes with the
 * containers behind it. A container declares its options once added, and the console binds them to
 * the container's fields in both directions: a step shows what code changed, and a widget writes
 * back what the player changed. The tests therefore change something, Step, and then read the
 * texts or the fields. The console itself hangs on the kept root, outside the scenes.
 */
#include "engine/core/Input.h"
#include "engine/scene/LifeCycle.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "game/foundation/debug/DebugConsole.h"
#include "game/foundation/registry/DebugCategories.h"
#include "game/kit/Kit.h"
#include "support/AppTest.h"

using namespace vintral;

namespace {

/// A switch, a number and a button in one category, and a button under another.
class Sample final : public DebugContainer {
public:
    std::string DefaultCategory() const override { return "Sample"; }
    void DeclareOptions(DebugOptions& options) override {
        // Labelled changes the text shown for the option before it, whose widgets are still found
        // by "Skeins". Under moves the options after it to another category.
        options.Switch("Sparkles", sparkles)
            .Number("Skeins", skeins)
            .Labelled("Skeins of Wool")
            .Button("Knit", [this] { ++knitted; })
            .Under("Other")
            .Button("Purl", [this] { ++purled; });
    }

    bool sparkles = false;
    int skeins = 3;
    int knitted = 0;
    int purled = 0;
};

class DebugConsoleTest : public AppTest {
protected:
    DebugConsoleTest() {
        Scenes::Register("scene", [](Node&) {});
        Scenes::Load(0);
        Step();
    }

    // Needs a console that was opened or initialized, because the result of Console() is
    // dereferenced unchecked; Shown and Press need the same.
    Ref<Node> Find(std::string_view name) { return kit::Widget(*Console())[name]; }
    static Ref<Node> Console() { return engine::LifeCycle::KeptRoot().Find(DebugConsole::Name); }

    /// The texts that the open console shows, from the top.
    std::vector<std::string> Shown() {
        std::vector<std::string> texts;
        for (const Ref<ui::Text>& text : Console()->GetAllInChildren<ui::Text>()) {
            // Rows taken out of view can still be in the tree as inactive nodes, so they are left
            // out here.
            if (text->node.IsActive()) texts.push_back(text->GetText());
        }
        return texts;
    }

    void Press(std::string_view button) {
        // Raises the click directly, without the pointer, so the button's place on the screen does
        // not matter.
        Find(button)->Get<ui::Button>()->onLayoutClick.Raise();
        Step();
    }

    void CornerTap(Vec2 offset = {40, -40}) {
        // The canvas has its origin in the middle with y upwards, so this is the top left corner.
        // On a canvas of 1000 by 2000 it is (-500, 1000), and the default offset taps at (-460,
        // 960).
        const Vec2 corner{-ui::CanvasSize().x / 2, ui::CanvasSize().y / 2};
        engine::Input::QueuePress(ui::CanvasToScreen(corner + offset));
        // The press and the release each get their own step, so that a tap is seen as two events
        // in order.
        Step();
        engine::Input::QueueRelease(ui::CanvasToScreen(corner + offset));
        Step();
    }
};

}  // namespace

TEST_F(DebugConsoleTest, ContainersComeAndGoOnceAndADestroyedOneLeaves) {
    Sample first;
    // Held by pointer so that it can be destroyed in mid-test: its destruction alone must take it
    // off the list.
    auto second = std::make_unique<Sample>();
    EXPECT_FALSE(DebugConsole::IsInitialized());
    DebugConsole::Add(first);
    DebugConsole::Add(*second);
    // Taken after both additions, so that any later difference comes from the calls that follow.
    const int revision = DebugConsole::Revision();
    DebugConsole::Add(first);
    EXPECT_EQ(DebugConsole::Revision(), revision) << "adding a shown container again does nothing";
    EXPECT_EQ(DebugConsole::Containers(), (std::vector<DebugContainer*>{&first, second.get()}));

    second.reset();
    EXPECT_EQ(DebugConsole::Containers(), (std::vector<DebugContainer*>{&first}));
    EXPECT_NE(DebugConsole::Revision(), revision);
    DebugConsole::Remove(first);
    DebugConsole::Remove(first);
    EXPECT_FALSE(DebugConsole::Contains(first));
    DebugConsole::Initialize();
    DebugConsole::Initialize();
    EXPECT_TRUE(DebugConsole::IsInitialized());
    // One child under the kept root means that the second Initialize built no second console.
    EXPECT_EQ(engine::LifeCycle::KeptRoot().Children().size(), 1u);
}

TEST_F(DebugConsoleTest, ShowsEachCategoryWithItsMembersAndKeepsUpWithTheirValues) {
    Sample sample;
    DebugConsole::Add(sample);
    DebugConsole::Open();
    Step();
    // A switch shows its label alone, while a number shows its label, the minus, the value and the
    // plus.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Debug Console", "Sample", "Sparkles", "Skeins of Wool", "−", "3", "+",
                                                 "Knit", "Other", "Purl"}));

    // Values that code changes show in the next step; a field that the player is typing into is left alone.
    sample.sparkles = true;
    sample.skeins = 12;
    Step();
    EXPECT_TRUE(Find("Sparkles")->Get<ui::Toggle>()->IsOn());
    const Ref<ui::TextField> field = Find("Skeins")->Get<ui::TextField>();
    EXPECT_EQ(field->GetText(), "12");

    // While the field has the focus, "-40" reaches the sample at once, and "-40x" is neither taken
    // nor overwritten by the step. Losing the focus puts the sample's value back into the field.
    field->Focus();
    field->SetText("-40");
    field->SetText("-40x");
    Step();
    EXPECT_EQ(sample.skeins, -40) << "what does not read as a number is not taken";
    EXPECT_EQ(field->GetText(), "-40x");
    field->Blur();
    Step();
    EXPECT_EQ(field->GetText(), "-40");

    Press("SkeinsMore");
    Find("Sparkles")->Get<ui::Toggle>()->SetOn(false);
    Press("Knit");
    Press("Purl");
    // The plus button adds one to the typed value: -40 becomes -39.
    EXPECT_EQ(sample.skeins, -39);
    EXPECT_FALSE(sample.sparkles);
    EXPECT_EQ(sample.knitted, 1);
    EXPECT_EQ(sample.purled, 1);
}

TEST_F(DebugConsoleTest, ARemovedContainersRowsGoAtOnce) {
    Sample sample;
    DebugConsole::Add(sample);
    DebugConsole::Open();
    Step();
    const Ref<ui::Button> knit = Find("Knit")->Get<ui::Button>();
    DebugConsole::Remove(sample);
    // Checked before any Step, since the container may be destroyed right after its removal and
    // its rows must not wait for the next frame.
    EXPECT_FALSE(knit->node.IsActive());
    Step();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Debug Console", "No options yet"}));
}

TEST_F(DebugConsoleTest, OutlivesALoadOfSceneZeroOpenAndWhole) {
    Sample sample;
    DebugConsole::Add(sample);
    DebugConsole::Open();
    Step();
    const Ref<Node> console = Console();
    Scenes::Load(0);
    Step(3);
    EXPECT_TRUE(console);
    EXPECT_TRUE(DebugConsole::IsOpen());
    // The sample is still listed from before the load, so adding it again must not double its
    // rows.
    DebugConsole::Add(sample);
    Step();
    const std::vector<std::string> shown = Shown();
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "Knit"), 1);
}

TEST_F(DebugConsoleTest, OpensByItsKeyOrFourQuickTapsInTheCornerAndNothingLess) {
    Sample sample;
    DebugConsole::Add(sample);
    engine::Input::QueueKey(engine::Input::Key::Console);
    Step();
    EXPECT_TRUE(DebugConsole::IsOpen());
    engine::Input::QueueKey(engine::Input::Key::Console);
    Step();
    EXPECT_FALSE(DebugConsole::IsOpen());

    for (int tap = 0; tap < 3; ++tap) CornerTap();
    // Uses up the whole opening time after three taps, so the fourth comes too late to complete
    // them.
    Wait(DebugConsole::OpeningSeconds);
    CornerTap();
    EXPECT_FALSE(DebugConsole::IsOpen()) << "too slow";
    // Lets the late tap expire too; otherwise it would count as the first of the next series.
    Wait(DebugConsole::OpeningSeconds);
    for (int tap = 0; tap < 3; ++tap) CornerTap();
    CornerTap({400, -40});
    // This is the fourth tap in the corner, but the one elsewhere broke the run, so it counts as
    // the first of a new one. The three taps below bring that run to four and open the console.
    CornerTap();
    EXPECT_FALSE(DebugConsole::IsOpen()) << "a tap elsewhere starts the count again";
    for (int tap = 0; tap < 3; ++tap) CornerTap();
    EXPECT_TRUE(DebugConsole::IsOpen());
}

TEST_F(DebugConsoleTest, AnOptionMayTakeAnotherContainerAwayWhileItRuns) {
    /// Removes the sample, and then counts: its own handler must still be there after the removal.
    class Dropper final : public DebugContainer {
    public:
        std::string DefaultCategory() const override { return "Dropper"; }
        void DeclareOptions(DebugOptions& options) override {
            options.Button("Drop", [this] {
                DebugConsole::Remove(*sample);
                // Reads the captured pointer after Remove has returned, so the removal must not
                // destroy the running handler.
                ++dropped;
            });
        }
        Sample* sample = nullptr;
        int dropped = 0;
    };
    Sample sample;
    Dropper dropper;
    dropper.sample = &sample;
    DebugConsole::Add(dropper);
    DebugConsole::Add(sample);
    DebugConsole::Open();
    Step();
    Press("Drop");
    EXPECT_EQ(dropper.dropped, 1);
    // Both of the sample's categories are gone, "Sample" and "Other", along with their rows.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Debug Console", "Dropper", "Drop"}));
}

TEST_F(DebugConsoleTest, AnOptionSetOfTheDeveloperMenuShowsUnderItsCategoryText) {
    /// Registered as "Generic", shown as "_Generic".
    class Generic final : public DebugOptionSet {
    public:
        std::string_view CategoryText() const override { return "_Generic"; }
        void DeclareOptions(DebugOptions& options) override { options.Number("InputValue", input); }
        int input = 0;
    };
    Generic set;
    DebugConsole::Add(set);
    DebugConsole::Open();
    Step();
    // A number without Labelled shows its own name.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Debug Console", "_Generic", "InputValue", "−", "0", "+"}));
}
