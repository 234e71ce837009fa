// The document mode declaration on the real registry of the test's own prefix: written when
// missing or different, left alone when there, the one value the client touches, and a key that
// cannot be written giving a failure and nothing else.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/BrowserEmulationKey.h"
#include "shell/DocumentMode.h"

namespace {

using namespace testsupport;

// The parent of the emulation key; the client must add or drop none of its subkeys.
const wchar_t featureControlKey[] = L"Software\\Microsoft\\Internet Explorer\\Main\\FeatureControl";

class DocumentModeTest : public testing::Test {
protected:
    // Removing the test program's value before and after each test makes every test start from a
    // missing declaration and leave none behind.
    void SetUp() override { DeleteEmulationValue(own); }
    void TearDown() override { DeleteEmulationValue(own); }

    const std::wstring own = OwnExecutableName();
};

TEST_F(DocumentModeTest, TheNewestModeIsWrittenOnlyWhenMissingOrDifferent)
{
    // Each case seeds the value or leaves it missing, may lock the key, then checks what the
    // declaration reports and what DWORD the value reads as afterwards.
    const struct {
        const char* before;
        std::optional<RegistryValue> value;
        bool readOnly;
        DocumentModeDeclaration result;
        std::optional<DWORD> after;
    } cases[] = {
        {"missing", std::nullopt, false, DocumentModeDeclaration::Written, 11001},
        {"declared", DwordValue(11001), false, DocumentModeDeclaration::AlreadyDeclared, 11001},
        {"an older mode", DwordValue(10000), false, DocumentModeDeclaration::Written, 11001},
        {"the mode as text", TextValue(L"11001"), false, DocumentModeDeclaration::Written, 11001},
        // A read-only key shows that nothing is written: any write would fail there.
        {"declared, key read-only", DwordValue(11001), true, DocumentModeDeclaration::AlreadyDeclared, 11001},
        {"an older mode, key read-only", DwordValue(10000), true, DocumentModeDeclaration::Failed, 10000},
        {"missing, key read-only", std::nullopt, true, DocumentModeDeclaration::Failed, std::nullopt},
    };
    for (const auto& c : cases) {
        // Cleared per case so a value left by the case before does not count as already declared.
        DeleteEmulationValue(own);
        if (c.value) {
            WriteEmulationValue(own, *c.value);
        }
        // The lock comes after the seeding write, which a read-only key would refuse, and is
        // lifted at the end of the iteration before the next case deletes.
        std::optional<ReadOnlyEmulationKey> locked;
        if (c.readOnly) {
            locked.emplace();
        }
        EXPECT_EQ(DeclareDocumentMode(), c.result) << c.before;
        // A text value reads as nullopt here, so the text case passing shows the value was
        // replaced by a DWORD.
        EXPECT_EQ(ReadDocumentMode(own), c.after) << c.before;
    }
}

TEST_F(DocumentModeTest, ASecondStartWritesNothing)
{
    EXPECT_EQ(DeclareDocumentMode(), DocumentModeDeclaration::Written);
    // With the key locked any write would fail, so AlreadyDeclared and an unchanged value show the
    // second call only reads.
    const ReadOnlyEmulationKey locked;
    EXPECT_EQ(DeclareDocumentMode(), DocumentModeDeclaration::AlreadyDeclared);
    EXPECT_EQ(ReadDocumentMode(own), 11001u);
}

TEST_F(DocumentModeTest, OtherProgramsValuesAndKeysStayAsTheyWere)
{
    WriteEmulationValue(L"other.exe", DwordValue(7000));
    WriteEmulationValue(L"notes", TextValue(L"kept"));
    std::vector<std::wstring> features = SubkeysOf(featureControlKey);

    ASSERT_EQ(DeclareDocumentMode(), DocumentModeDeclaration::Written);
    EXPECT_EQ(ReadEmulationValue(L"other.exe"), DwordValue(7000));
    EXPECT_EQ(ReadEmulationValue(L"notes"), TextValue(L"kept"));
    EXPECT_EQ(ReadEmulationValue(own), DwordValue(11001));
    std::vector<std::wstring> after = SubkeysOf(featureControlKey);
    // Both lists are sorted so the check does not depend on the enumeration order.
    std::sort(features.begin(), features.end());
    std::sort(after.begin(), after.end());
    EXPECT_EQ(after, features);
    // The declaration must leave no subkey under the emulation key, only a value.
    EXPECT_TRUE(SubkeysOf(browserEmulationKey).empty());
    DeleteEmulationValue(L"other.exe");
    DeleteEmulationValue(L"notes");
}

} // namespace
