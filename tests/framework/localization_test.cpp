/*
 * Checks localization from the stored texts to the finished string: choice of language, lookup,
 * letter case, placeholders, durations and access over the bus. Open sets up one game: it writes
 * the text table, provides a device with the wanted language, loads the assets and initializes the
 * system, so a test must call it before System. The formatter is also tested alone, without a
 * world. The last test reads the shipped texts from the source tree named by TJ_SOURCE_DIR.
 */
#include <cstdlib>
#include <fstream>

#include "framework/bus/facade.h"
#include "framework/contracts/localization_commands.h"
#include "framework/localization/localization_formatter.h"
#include "framework/localization/localization_system.h"
#include "framework/systems/platform_access.h"
#include "framework/variables/variable_kinds.h"
#include "framework_fixture.h"
#include "platform/device/device_info.h"
#include "platform/storage/preference_store.h"

namespace tj {
namespace {

// The odd entries feed particular checks: the empty French greeting falls back to English, #COMMA#
// has to turn into a comma, and the German time_format lacks the four parts separated by
// semicolons.
constexpr const char* kTexts = R"y(
greeting: {en: "Hello", de: "Hallo", fr: "", es: "Hola", pt: "Olá"}
street: {en: "street", de: "straße", fr: "rue", es: "calle", pt: "rua"}
lines: {en: "one\ntwo#COMMA# three", de: "eins", fr: "un", es: "uno", pt: "um"}
coins: {en: "{0} {IsPlural(0):\"coins\"}{IsNotPlural(0):\"coin\"}", de: "{0} Münzen", fr: "{0}", es: "{0}", pt: "{0}"}
tagged: {en: "get <sprite name=\"Coin\"> now", de: "x", fr: "x", es: "x", pt: "x"}
time_format: {en: "{0}d;{0}h;{0}m;{0}s", de: "kaputt", fr: "{0}j;{0}h;{0}min;{0}s", es: "x", pt: "x"}
)y";

/// A game whose table has every language but Arabic, on a device of a given language.
class LocalizationTest : public FrameworkTest {
public:
    // The text file and the device must be in place before the assets are loaded and the system is
    // initialized, since the starting language depends on both.
    void Open(const std::string& deviceLanguage, bool firstGame = true) {
        std::filesystem::create_directories(assets.Path() / "localization");
        std::ofstream(assets.Path() / "localization" / "texts.yaml") << kTexts;
        plain = std::make_unique<PreferenceStore>(
            PreferenceStore::Open(assets.Path() / "prefs.db", PreferenceStore::Kind::Plain));
        device = std::make_unique<DeviceInfo>(*plain, deviceLanguage);
        access.device = device.get();
        world.Provide<PlatformAccess>(access);
        // One is compared with itself, so Equal is met and LessThan is not. That is how firstGame
        // switches the FirstGame condition.
        LoadAssets(std::string(R"y(
- {type: LanguageVariable, name: CurrentLanguage}
- {type: BoolVariable, name: Fresh, default: )y") +
                   (firstGame ? "true" : "false") + R"y(}
- {type: IntVariable, name: One, default: 1}
- {type: ReactiveCondition_SimpleIntVariableComparison, name: FirstGame, variableFirst: One, variableSecond: One,
   comparisonOperand: )y" +
                   (firstGame ? "Equal" : "LessThan") + R"y(}
- type: QuorvelGameConfig_LocalizationV2
  name: GameConfig_Localization_V2
  supportedLanguages:
    - {language: English, countryCodes: [en]}
    - {language: German, countryCodes: [de]}
    - {language: French, countryCodes: [fr]}
    - {language: Arabic, countryCodes: [ar]}
- {type: LocalizationSystem, name: Localization}
)y");
        System().Initialize();
    }
    LocalizationSystem& System() { return Asset<LocalizationSystem>("Localization"); }

    // The device is built on the store, so the store is declared first: members are destroyed in
    // reverse order and it outlives the device.
    std::unique_ptr<PreferenceStore> plain;
    std::unique_ptr<DeviceInfo> device;
    PlatformAccess access;
};

TEST_F(LocalizationTest, KeysBecomeTextsAndAKeyWithoutTextComesBackAsItIs) {
    Open("de");
    auto& localization = System();
    EXPECT_EQ(localization.CurrentLanguage(), Language::German);
    EXPECT_EQ(localization.Localize("greeting"), "Hallo");
    // Neither the upper case nor the argument is applied to a key without a text, so callers get
    // back exactly what they passed.
    EXPECT_EQ(localization.Localize("missing_key", TextCase::UPPERCASE, {3}), "missing_key");
    // The capital form of ß is two letters, so the result is longer than the stored text, and
    // changing case one byte at a time would not do.
    EXPECT_EQ(localization.Localize("street", TextCase::UPPERCASE), "STRASSE");
    EXPECT_EQ(localization.Localize("coins", TextCase::AsIs, {5}), "5 Münzen");
    localization.SetCurrentLanguage(Language::French);
    EXPECT_EQ(localization.Localize("greeting"), "Hello");  // an empty text shows English
    localization.SetCurrentLanguage(Language::English);
    EXPECT_EQ(localization.Localize("lines"), "one\ntwo, three");
    // Both conditions look at argument 0. For 1, IsPlural gives nothing and IsNotPlural gives
    // coin; for 3 it is the other way round.
    EXPECT_EQ(localization.Localize("coins", TextCase::AsIs, {1}), "1 coin");
    EXPECT_EQ(localization.Localize("coins", TextCase::AsIs, {3}), "3 coins");
    // What stands between the angle brackets keeps its case, or the tag would no longer carry the
    // same sprite name.
    EXPECT_EQ(localization.Localize("tagged", TextCase::SMART_UPPERCASE), "GET <sprite name=\"Coin\"> NOW");
    EXPECT_EQ(localization.LocalizeFormatted("street", TextCase::Capitalized, {}), "Street");
}

TEST_F(LocalizationTest,
       TheDeviceLanguageChoosesOnlyOnTheFirstGameAndAnOfferedLanguageWithoutTextsGivesEnglish) {
    Open("ar");
    EXPECT_EQ(System().CurrentLanguage(), Language::English);  // Arabic is offered but has no texts here
    EXPECT_EQ(System().Localize("greeting"), "Hello");
    // Asked again after a lookup, to show that Localize leaves the language as it was.
    EXPECT_EQ(System().CurrentLanguage(), Language::English);
}

TEST_F(LocalizationTest, ALaterGameKeepsTheStoredLanguage) {
    // The device says German, but this is not a first game, so the variable keeps its own value,
    // which is English here.
    Open("de", false);
    EXPECT_EQ(System().CurrentLanguage(), Language::English);
    System().SetCurrentLanguage(Language::French);
    EXPECT_EQ(System().Localize("street"), "rue");
}

TEST_F(LocalizationTest, AnUnknownDeviceLanguageStartsInEnglishAndChangesAreOnTheBus) {
    Open("ja");
    EXPECT_EQ(System().CurrentLanguage(), Language::English);
    auto& bus = Facade::CreateInstance(world);
    bus.AddSystem(System().CreateSubsystem());
    // Without this step, that first event could still arrive after the subscription below and be
    // counted with the German one.
    Step();  // the first game's choice of language is delivered
    int changes = 0;
    Trackable holder;
    bus.AddSubscriber(
        LocalizationEvents::LanguageChanged, [&] { ++changes; }, holder);
    System().SetCurrentLanguage(Language::German);
    Step();
    EXPECT_EQ(changes, 1);
    // The command takes either a bare key or a LocalizeRequest with case and arguments. The key is
    // wrapped in std::string because a literal would put a const char* into the std::any, which is
    // a different type.
    EXPECT_EQ(bus.Execute<std::string>(LocalizationCommands::Localize, std::string("greeting")), "Hallo");
    EXPECT_EQ(bus.Execute<std::string>(LocalizationCommands::Localize,
                                       LocalizeRequest{"street", TextCase::UPPERCASE, {}}),
              "STRASSE");
}

TEST_F(LocalizationTest, DurationsUseTheLanguagesUnitsOrEnglishWhenTheyAreBroken) {
    Open("en");
    struct Case {
        int size, d, h, m, s;
        const char* text;
    };
    // The size limits how many units are shown, counted from the largest one that is not zero. A
    // zero between filled units stays, as in 5h 0m with its 7 seconds cut off, but zeros after the
    // last filled unit go, so size 3 still gives 2d. A duration of nothing shows 0s.
    for (auto [size, d, h, m, s, text] :
         {Case{2, 0, 5, 0, 7, "5h 0m"}, Case{2, 0, 0, 0, 9, "9s"}, Case{2, 1, 2, 3, 4, "1d 2h"},
          Case{2, 0, 0, 0, 0, "0s"}, Case{1, 0, 0, 5, 0, "5m"}, Case{3, 2, 0, 0, 0, "2d"}}) {
        EXPECT_EQ(System().GetLocalizedTime(size, d, h, m, s), text) << size << d << h << m << s;
    }
    System().SetCurrentLanguage(Language::French);
    EXPECT_EQ(System().GetLocalizedTime(2, 0, 1, 30, 0), "1h 30min");
    // The German format cannot be split into four units, so the English ones are used, while
    // French above shows its own min.
    System().SetCurrentLanguage(Language::German);
    EXPECT_EQ(System().GetLocalizedTime(2, 0, 1, 30, 0), "1h 30m");
}

TEST(LocalizationFormatterTest, BadPatternsNeverThrowAndShowWhatWasAsked) {
    EXPECT_EQ(LocalizationFormatter::Format("{0} of {1}", {1, "two"}), "1 of two");
    // A pattern that cannot be filled gives back the key and its arguments as text. An unclosed
    // brace, an unknown name, an index past the arguments and a number test on a text all end this
    // way.
    EXPECT_EQ(LocalizationFormatter::Format("{0", {1}), "key: {0, data: 1");
    EXPECT_EQ(LocalizationFormatter::Format("{x}", {1}), "key: {x}, data: 1");
    EXPECT_EQ(LocalizationFormatter::Format("{3}", {1, 2}), "key: {3}, data: 1, 2");
    EXPECT_EQ(LocalizationFormatter::Format("{IsPair(0):\"two\"}", {"a"}),
              "key: {IsPair(0):\"two\"}, data: a");
    // The first pass turns {0} into {1}, and the next turns that into x.
    EXPECT_EQ(LocalizationFormatter::Format("{0}", {"{1}", "x"}), "x");  // an argument's braces expand too
    // This argument yields itself again on each pass, so without the limit the expansion would not
    // end.
    EXPECT_EQ(LocalizationFormatter::Format("{0}", {"{0}"}), "key: {0}, data: {0}");  // ten passes at most
    // 2 is both a pair and a plural, so both texts appear. The text after the colon may stand with
    // or without quotes.
    EXPECT_EQ(LocalizationFormatter::Format("{IsPair(0):\"pair\"}{IsPlural(0):s}", {2}), "pairs");
}

TEST(ShippedTextsTest, EveryKeyHasItsTextInAllSixLanguages) {
    const char* source = std::getenv("TJ_SOURCE_DIR");
    // Whoever runs the test must set the variable; stopping here keeps a null pointer out of the
    // path below.
    ASSERT_NE(source, nullptr);
    const auto document = ReadDataFile(std::filesystem::path(source) / "assets/localization/texts.yaml");
    ASSERT_TRUE(document.IsMap());
    // With an empty table the loop below would pass without having checked anything.
    ASSERT_GT(document.Entries().size(), 10u);
    for (const auto& [key, texts] : document.Entries()) {
        for (Language language : kLanguages) {
            const auto* text = texts.Find(LanguageCode(language));
            EXPECT_TRUE(text != nullptr && text->IsScalar() && !text->Text().empty())
                << "'" << key << "' has no " << LanguageName(language) << " text";
        }
        // front() on the next line needs at least one entry.
        ASSERT_FALSE(texts.Entries().empty());
        EXPECT_EQ(texts.Entries().front().first, "en") << "'" << key << "' does not start with English";
    }
    // Read a second time through ReadTextTable, to show that the Arabic texts also arrive in the
    // finished table.
    const auto table = ReadTextTable(std::filesystem::path(source) / "assets/localization/texts.yaml");
    EXPECT_EQ(table.At(Language::Arabic, "play"), "العب");
}

}  // namespace
}  // namespace tj
