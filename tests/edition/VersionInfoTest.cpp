// The version resource: file and product version 1.3.0.0, names of the program.
#include <gtest/gtest.h>

#include <windows.h>

#include <winver.h>

#include <memory>
#include <string>
#include <vector>

namespace resourcestest {
namespace {

// The version functions live in version.dll; loading it here keeps the test programs' link
// line to the libraries the client itself needs.
class VersionApi {
public:
    // A function pointer stays null if the library does not load or lacks that export; the other
    // members call the pointers without checking, so Loaded must be checked first, as SetUp does.
    VersionApi() : m_module(LoadLibraryW(L"version.dll"))
    {
        if (m_module) {
            m_size = Find<decltype(&GetFileVersionInfoSizeW)>("GetFileVersionInfoSizeW");
            m_read = Find<decltype(&GetFileVersionInfoW)>("GetFileVersionInfoW");
            m_query = Find<decltype(&VerQueryValueW)>("VerQueryValueW");
        }
    }
    bool Loaded() const { return m_size && m_read && m_query; }

    // The first call gives the size, the second fills a buffer of that size; a size of zero (no
    // version resource) or a failed read both give an empty vector.
    std::vector<BYTE> InfoOf(const wchar_t* path) const
    {
        DWORD ignored = 0;
        std::vector<BYTE> block(m_size(path, &ignored));
        if (block.empty() || !m_read(path, 0, static_cast<DWORD>(block.size()), block.data()))
            block.clear();
        return block;
    }
    // The returned pointer points into `block` itself, so it stays valid only while that vector
    // lives unchanged; a path absent from the block gives null.
    const void* Query(const std::vector<BYTE>& block, const wchar_t* path, UINT* length) const
    {
        void* value = nullptr;
        if (!m_query(block.data(), path, &value, length))
            return nullptr;
        return value;
    }

private:
    struct Unloader {
        void operator()(HMODULE module) const { FreeLibrary(module); }
    };
    // GetProcAddress returns a generic function pointer, cast here to the exact type of the
    // export; a missing export gives null.
    template <class F> F Find(const char* name)
    {
        return reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(m_module.get(), name)));
    }

    // Keeps the library loaded for the object's whole life; the three function pointers point into
    // it and are usable only while it is held.
    std::unique_ptr<HINSTANCE__, Unloader> m_module;
    decltype(&GetFileVersionInfoSizeW) m_size = nullptr;
    decltype(&GetFileVersionInfoW) m_read = nullptr;
    decltype(&VerQueryValueW) m_query = nullptr;
};

class VersionInfoTest : public testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes gtest skip the test body, so no test reads an empty
        // block.
        ASSERT_TRUE(api.Loaded());
        wchar_t path[MAX_PATH] = L"";
        // A null module handle gives the path of the running test executable, whose own version
        // resource is checked.
        GetModuleFileNameW(nullptr, path, MAX_PATH);
        block = api.InfoOf(path);
        ASSERT_FALSE(block.empty());
    }
    std::wstring Text(const std::wstring& name) const
    {
        UINT length = 0;
        // 080404b0 is language 0x0804 followed by code page 0x04b0, which is 1200, the pair the
        // Translation test expects; a missing key reads as "<missing>" so the failure message
        // shows which value is absent.
        auto* text = static_cast<const wchar_t*>(
            api.Query(block, (L"\\StringFileInfo\\080404b0\\" + name).c_str(), &length));
        return text ? std::wstring(text) : L"<missing>";
    }

    VersionApi api;
    std::vector<BYTE> block;
};

TEST_F(VersionInfoTest, FileAndProductVersionAreOneThreeZeroZero)
{
    UINT length = 0;
    auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(api.Query(block, L"\\", &length));
    ASSERT_NE(fixed, nullptr);
    // The fixed signature of VS_FIXEDFILEINFO, showing that the root query returned that
    // structure.
    EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
    // MAKELONG(3, 1) puts 1 in the high word and 3 in the low word, giving major.minor 1.3; a low
    // dword of 0 gives .0.0.
    EXPECT_EQ(fixed->dwFileVersionMS, static_cast<DWORD>(MAKELONG(3, 1)));
    EXPECT_EQ(fixed->dwFileVersionLS, 0u);
    EXPECT_EQ(fixed->dwProductVersionMS, static_cast<DWORD>(MAKELONG(3, 1)));
    EXPECT_EQ(fixed->dwProductVersionLS, 0u);
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));
}

TEST_F(VersionInfoTest, StringsNameTheProgram)
{
    struct Entry {
        const wchar_t* name;
        const wchar_t* value;
    };
    const Entry expected[] = {
        {L"FileVersion", L"1.3.0.0"},       {L"ProductVersion", L"1.3.0.0"},
        {L"InternalName", L"VantorClient"}, {L"OriginalFilename", L"VantorClient.exe"},
        {L"ProductName", L"VantorClient"},  {L"FileDescription", L"VantorClient"},
    };
    for (const Entry& entry : expected)
        EXPECT_EQ(Text(entry.name), entry.value);
}

TEST_F(VersionInfoTest, TranslationIsSimplifiedChineseUnicode)
{
    UINT length = 0;
    auto* pair = static_cast<const WORD*>(api.Query(block, L"\\VarFileInfo\\Translation", &length));
    ASSERT_NE(pair, nullptr);
    // One language and code-page pair of two WORDs is 4 bytes; 0x0804 is Simplified Chinese and
    // code page 1200 is UTF-16.
    ASSERT_EQ(length, 4u);
    EXPECT_EQ(pair[0], 0x0804);
    EXPECT_EQ(pair[1], 1200);
}

} // namespace
} // namespace resourcestest
