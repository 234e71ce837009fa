/*
 * Writes a shell script into a scratch folder that appends its first argument as one line to
 * opened.txt. It marks the script executable with a Unix command and points wine's browser setting
 * at it while the object lives. Opened reads the log back, line by line, from UTF-8.
 */
#include "DefaultBrowserRecorder.h"

#include <windows.h>

#include <filesystem>
#include <fstream>

#include "support/UnixCommand.h"

namespace logintest {

namespace {
std::string Utf8(const std::wstring& text)
{
    // Four bytes per UTF-16 unit always covers the UTF-8 result; for example "é" takes 2 bytes and
    // the string is cut back to 2.
    std::string out(static_cast<size_t>(text.size()) * 4 + 1, '\0');
    const int n = ::WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), out.data(),
                                        static_cast<int>(out.size()), nullptr, nullptr);
    out.resize(static_cast<size_t>(n));
    return out;
}

std::wstring Wide(const std::string& text)
{
    std::wstring out(text.size() + 1, L'\0');
    const int n = ::MultiByteToWideChar(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), out.data(),
                                        static_cast<int>(out.size()));
    out.resize(static_cast<size_t>(n));
    return out;
}
} // namespace

// m_log is built from m_folder, which works because m_folder is declared first.
DefaultBrowserRecorder::DefaultBrowserRecorder() : m_log(m_folder / L"opened.txt")
{
    const std::wstring script = m_folder / L"browser.sh";
    {
        std::ofstream out(std::filesystem::path(script), std::ios::binary);
        out << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> " << Utf8(testsupport::ShellQuoted(testsupport::UnixPathOf(m_log)))
            << "\n";
    }
    const std::wstring unixScript = testsupport::UnixPathOf(script);
    // If chmod fails, Ready reports false, but the setting is still overridden.
    m_ready = testsupport::RunUnixCommand(L"chmod +x " + testsupport::ShellQuoted(unixScript));
    m_setting.emplace(L"Software\\Wine\\WineBrowser", L"Browsers", unixScript);
}

std::vector<std::wstring> DefaultBrowserRecorder::Opened() const
{
    std::ifstream in(std::filesystem::path(m_log), std::ios::binary);
    std::vector<std::wstring> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(Wide(line));
    }
    return lines;
}

} // namespace logintest
