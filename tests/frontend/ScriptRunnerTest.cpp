// The play-script runner: every command against a small screen, and failures that name the line.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "EngineFixture.h"
#include "frontend/engine/Actions.h"
#include "frontend/engine/Button.h"
#include "frontend/engine/Label.h"
#include "frontend/engine/Menu.h"
#include "frontend/engine/Sprite.h"
#include "frontend/engine/TextField.h"
#include "frontend/platform/headless/ScriptRunner.h"
#include "frontend/ui/soundManager.h"

using namespace engine;
using enginetest::EngineTest;

namespace {

// Runs short play scripts against a small live screen and checks the return code, the error text,
// and what happened to the nodes, clock and files. SetUp builds the screen, and run() gives each
// script a new runner but the same director and backend, so taps, text and frames carry over from
// one run to the next within a test. A script returns 0 when every line passed and 1 when one
// failed, with the reason left in error.
class Scripts : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Has to come first, since the nodes below are added to layer_.
        runLayer();
        // A label (tag 24), a menu (34) whose button 35 counts taps into the label and plays a sound,
        // and a text field (50) that the back key focuses.
        auto label = Label::create("A", "Font/test.fnt");
        label->setPosition(100, 600);
        layer_->addChild(label, 1, 24);
        auto menu = Menu::create();
        auto button = Button::create("Interface/button.png", "Interface/button_selected.png", [this](Button*) {
            ++taps;
            // The label shows one B per tap, so its text tells a script how often the button was
            // hit: two taps give "BB".
            static_cast<Label*>(layer_->getChildByTag(24))->setString(std::string(static_cast<std::size_t>(taps), 'B'));
            soundManager().playSFX("tap.wav");
        });
        // Scripts tap in design units, which are half of these, so "tap 120 80" hits the button.
        button->setPosition(240, 160);  // design (120, 80)
        menu->addChild(button, 0, 35);
        layer_->addChild(menu, 2, 34);
        auto field = TextField::create("name", "Helvetica", 20);
        layer_->addChild(field, 1, 50);
        out = (std::filesystem::path(enginetest::testAssetRoot()) / "script-out").string();
    }
    int run(const std::string& text) {
        platform::ScriptRunner runner(director(), *backend_);
        runner.setOutputDirectory(out);
        int rc = runner.runText(text, "t.txt");
        // Copied out because the runner is gone when this function returns.
        error = runner.error();
        return rc;
    }
    int taps = 0;
    std::string out, error;
};

TEST_F(Scripts, TapsAndExpectationsPass) {
    // The button is hit once by position and once by its tag path, which makes the expected "BB".
    // The comment and the blank line must be skipped without failing.
    EXPECT_EQ(run("# a comment\n\ntap 120 80\ntap-node 34/35\nexpect-label 24 BB\nexpect-node 34/35 visible\n"
                  "expect-no-node 99\nwait 0.5\nexpect-sound effect 2 sfx/tap.wav\n"),
              0)
        << error;
    EXPECT_EQ(taps, 2);
    // Two taps of two frames make 4, and half a second at 60 frames a second makes 30, so the
    // clock stands at 34/60 of a second.
    EXPECT_NEAR(director().clock(), 4.0 / 60 + 0.5, 1e-9) << "two frames per tap, then 30";
}

TEST_F(Scripts, FailuresNameTheLineAndTheReason) {
    struct Case {
        const char* script;
        const char* mentions;
    };
    const Case cases[] = {
        {"tap 1 1\nfly 2 2\n", "t.txt:2: unknown command \"fly\""},
        {"tap 1\n", "t.txt:1: usage: tap X Y"},
        {"tap one 2\n", "\"one\" is not a number"},
        {"tap-node 34/77\n", "t.txt:1: no node with tag 77 below 34 (path 34/77)"},
        {"tap-node 34/x\n", "\"x\" in the tag path"},
        {"\n#\nexpect-label 24 Z\n", "t.txt:3: the label 24 shows \"A\", expected \"Z\""},
        {"expect-label 34 A\n", "the node 34 is a Menu, not a label"},
        {"type abc\n", "no text field has the keyboard"},
        {"wait -1\n", "a negative wait"},
        {"wait 1e12\n", "t.txt:1: a wait of at most 3600 seconds"},
        {"drag 0 0 10 10 1e30\n", "a drag takes 0 to 3600 seconds"},
        {"drag 0 0 10 10 -1\n", "a drag takes 0 to 3600 seconds"},
        {"expect-node 24 hidden\n", "the node 24 is visible"},
        {"expect-sound walk\n", "no started sound matches \"walk\""},
        {"compare-shot none.png 1\n", "cannot read the stored screenshot"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(run(c.script), 1) << c.script;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << c.script << " gave: " << error;
    }
}

TEST_F(Scripts, AMissingAssetFailsTheLineThatCausedIt) {
    layer_->runAction(sequence(delay(0.5), call([this] { layer_->addChild(Sprite::create("Interface/gone.png")); })));
    EXPECT_EQ(run("wait 0.1\nwait 1\nwait 1\n"), 1);
    EXPECT_NE(error.find("t.txt:2: missing or unreadable asset \"Interface/gone.png\""), std::string::npos) << error;
}

TEST_F(Scripts, TypingGoesToTheFocusedFieldOneCharacterAtATime) {
    auto* field = static_cast<TextField*>(layer_->getChildByTag(50));
    int asked = 0;
    // Refuses only the second character offered, which is the blank in "a b".
    field->setInsertFilter([&](TextField*, const std::string&) { return ++asked != 2; });
    field->attachKeyboard();
    EXPECT_EQ(run("type a b\n"), 0) << error;
    EXPECT_EQ(field->getString(), "ab") << "the space was refused";
    // The refused blank takes its frame too: three characters, three frames.
    EXPECT_EQ(director().frameCount(), 3);
}

// `type` takes the text after its one blank verbatim, so names with blanks can be tried headless.
TEST_F(Scripts, TypeTakesItsTextVerbatim) {
    struct Case {
        const char* script;
        std::string typed;
        std::vector<std::string> characters;  // as the field was offered them, one per frame
    };
    // The doubled backslashes are C++ escapes, so the script itself holds \x20 or \\. Blanks
    // before the command and the carriage return at the end are not part of the text, while blanks
    // after it are. A two-byte letter such as \xC3\xA9 is offered whole, in one frame.
    const Case cases[] = {
        {"type  Ann \n", " Ann ", {" ", "A", "n", "n", " "}},
        {"type  \n", " ", {" "}},
        {"type \\x20\n", " ", {" "}},
        {"   type Ann\\x20\r\n", "Ann ", {"A", "n", "n", " "}},
        {"type a\\\\b\n", "a\\b", {"a", "\\", "b"}},
        {"type \xC3\xA9t\xC3\xA9\n", "\xC3\xA9t\xC3\xA9", {"\xC3\xA9", "t", "\xC3\xA9"}},
        // An invalid byte is one character and does not take the next letter along.
        {"type \\xC3A\n", "\xC3" "A", {"\xC3", "A"}},
        {"type \xF0" "abc\n", "\xF0" "abc", {"\xF0", "a", "b", "c"}},
    };
    auto* field = static_cast<TextField*>(layer_->getChildByTag(50));
    for (const Case& c : cases) {
        std::vector<std::string> offered;
        // The field is shared by all cases, so the last one's text is cleared first.
        field->setString("");
        field->setInsertFilter([&](TextField*, const std::string& ch) {
            offered.push_back(ch);
            return true;
        });
        field->attachKeyboard();
        // The frame counter runs on across cases, so only the difference is compared.
        const long before = director().frameCount();
        EXPECT_EQ(run(c.script), 0) << c.script << ": " << error;
        EXPECT_EQ(field->getString(), c.typed) << c.script;
        EXPECT_EQ(offered, c.characters) << c.script;
        EXPECT_EQ(director().frameCount() - before, static_cast<long>(c.characters.size())) << c.script;
    }
    // With no blank and no text after it the command is a usage error, unlike the single blank
    // typed above.
    EXPECT_EQ(run("type\n"), 1);
    EXPECT_NE(error.find("usage: type TEXT"), std::string::npos) << error;
    // An escape the command does not know fails the line instead of being typed as it stands.
    EXPECT_EQ(run("type a\\qb\n"), 1);
    EXPECT_NE(error.find("a backslash in type TEXT"), std::string::npos) << error;
}

// Whatever was typed, the dump is valid JSON: an invalid byte becomes U+FFFD, the rest stays.
TEST_F(Scripts, DumpAfterInvalidBytesIsValidJson) {
    auto* field = static_cast<TextField*>(layer_->getChildByTag(50));
    field->attachKeyboard();
    // An invalid byte, a quote and a control character in one text: the first must be replaced,
    // the other two must survive JSON escaping.
    static_cast<Label*>(layer_->getChildByTag(24))->setString("x\xFF\"y\x01");
    // \xC3 lacks its second byte because an A follows. \xED\xA0\x80 would encode a surrogate,
    // which UTF-8 forbids, so its three bytes become three replacement characters. The raw
    // \xC3\xA9 at the end is valid and stays.
    ASSERT_EQ(run("type \\xC3A\\xED\\xA0\\x80\xC3\xA9\ndump s/typed.json\n"), 0) << error;
    std::ifstream in(out + "/s/typed.json");
    // With exceptions switched off, bad JSON gives a discarded value that the next line can
    // report.
    const nlohmann::json tree = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(tree.is_discarded()) << "the dump is not valid JSON";
    std::vector<std::string> texts;
    // Walks the whole tree with a stack, so the test does not depend on where the dump nests its
    // nodes.
    std::vector<nlohmann::json> pending = {tree};
    while (!pending.empty()) {
        nlohmann::json node = pending.back();
        pending.pop_back();
        if (node.is_object() && node.contains("text")) texts.push_back(node["text"]);
        if (node.is_structured())
            for (const auto& child : node) pending.push_back(child);
    }
    const std::string r = "\xEF\xBF\xBD";  // U+FFFD
    EXPECT_NE(std::find(texts.begin(), texts.end(), r + "A" + r + r + r + "\xC3\xA9"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "x" + r + "\"y\x01"), texts.end());
}

TEST_F(Scripts, ShotsDumpsAndSoundListsAreWritten) {
    // One tap first, so the dump has a "B" to show and the sound list has an entry.
    EXPECT_EQ(run("tap-node 34/35\nshot s/one.png\ndump s/tree.json\nsounds s/sounds.txt\n"), 0) << error;
    EXPECT_TRUE(std::filesystem::exists(out + "/s/one.png"));
    std::ifstream tree(out + "/s/tree.json");
    std::stringstream json;
    json << tree.rdbuf();
    EXPECT_NE(json.str().find("\"text\": \"B\""), std::string::npos);
    std::ifstream sounds(out + "/s/sounds.txt");
    std::string line;
    std::getline(sounds, line);
    EXPECT_EQ(line, "effect 1 sfx/tap.wav");
    // The screenshot just taken matches itself exactly, and a changed screen does not.
    EXPECT_EQ(run("compare-shot " + out + "/s/one.png 0 0\n"), 0) << error;
    // Three more taps turn the label from "B" into "BBBB", so the screen no longer matches the
    // stored picture.
    EXPECT_EQ(run("tap-node 34/35\ntap-node 34/35\ntap-node 34/35\ncompare-shot " + out + "/s/one.png 0 0\n"), 1);
    EXPECT_NE(error.find("of the pixels differ"), std::string::npos) << error;
}

TEST_F(Scripts, DragsMoveThroughFramesAndBackReachesTheScreen) {
    struct BackProbe : Node {
        int backs = 0;
        void onBackKey() override { ++backs; }
    };
    auto probe = std::make_shared<BackProbe>();
    probe->setBackKeyEnabled(true);
    layer_->addChild(probe);
    EXPECT_EQ(run("drag 0 0 100 100 0.5\nback\n"), 0) << error;
    // The drag's 0.5 seconds are 30 frames at 60 a second; with the three single frames the total
    // is 33.
    EXPECT_EQ(director().frameCount(), 1 + 30 + 1 + 1);
    EXPECT_EQ(probe->backs, 1);
}

}  // namespace
