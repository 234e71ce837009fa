/*
 * Parses an extended dialog template resource from this program into a DialogTemplate.
 * TemplateReader keeps a cursor that only moves forward, and ReadDialogTemplate walks the fixed
 * header, the menu and class fields, the title, and then the font block, which is read only when
 * the style asks for one. It then reads each item, starting every item on a DWORD boundary counted
 * from the resource's first byte. found stays false when the resource is missing, shorter than the
 * fixed header, or not in the extended form.
 */
#include "DialogTemplate.h"

#include <cstring>

#include "ModuleResource.h"

namespace resourcestest {

namespace {

// Sequential reader over the template's WORD-aligned fields.
class TemplateReader {
public:
    explicit TemplateReader(const std::byte* start) : m_start(start), m_at(start) {}

    template <class T> T Read()
    {
        // memcpy rather than a cast, so fields at any alignment can be read.
        T value;
        std::memcpy(&value, m_at, sizeof value);
        m_at += sizeof value;
        return value;
    }
    std::wstring ReadString()
    {
        std::wstring text;
        // Consumes the terminating null as well, leaving the cursor on the next field.
        for (wchar_t c = Read<wchar_t>(); c != 0; c = Read<wchar_t>())
            text += c;
        return text;
    }
    // A name-or-ordinal field: 0xFFFF and an atom, or a string. Returns the atom or 0.
    WORD ReadAtomOrString(std::wstring* name = nullptr)
    {
        // Peeks without moving the cursor, so the string branch reads from the same place.
        WORD first;
        std::memcpy(&first, m_at, sizeof first);
        if (first == 0xFFFF) {
            m_at += sizeof first;
            return Read<WORD>();
        }
        std::wstring text = ReadString();
        if (name)
            *name = text;
        return 0;
    }
    void Skip(size_t bytes) { m_at += bytes; }
    // Example: cursor at offset 30 moves (4 - 2) % 4 = 2 bytes to 32; at 32 it moves (4 - 0) % 4 =
    // 0.
    void AlignToDword() { m_at += (4 - (m_at - m_start) % 4) % 4; }

private:
    const std::byte* m_start;
    const std::byte* m_at;
};

RECT ReadBox(TemplateReader& reader)
{
    const short x = reader.Read<short>(), y = reader.Read<short>();
    const short cx = reader.Read<short>(), cy = reader.Read<short>();
    // The template stores x, y, cx, cy; turned into a rectangle, x 63 and cx 213 give right 276.
    return {x, y, x + cx, y + cy};
}

} // namespace

DialogTemplate ReadDialogTemplate(WORD id)
{
    DialogTemplate result;
    std::span<const std::byte> bytes = ModuleResource(RT_DIALOG, id);
    // 26 bytes is the fixed header: version, signature, help id, exStyle, style, item count and
    // four coordinates (2 + 2 + 4 + 4 + 4 + 2 + 8).
    if (bytes.size() < 26)
        return result;
    TemplateReader reader(bytes.data());
    if (reader.Read<WORD>() != 1 || reader.Read<WORD>() != 0xFFFF)
        return result; // not an extended template
    reader.Skip(sizeof(DWORD)); // help id
    result.exStyle = reader.Read<DWORD>();
    result.style = reader.Read<DWORD>();
    const WORD count = reader.Read<WORD>();
    const RECT box = ReadBox(reader);
    result.width = box.right - box.left;
    result.height = box.bottom - box.top;
    reader.ReadAtomOrString(); // menu
    reader.ReadAtomOrString(); // window class
    result.title = reader.ReadString();
    // The point size, weight, italic, charset and typeface fields exist only under these styles.
    if (result.style & (DS_SETFONT | DS_SHELLFONT)) {
        result.pointSize = reader.Read<WORD>();
        reader.Skip(sizeof(WORD) + 2 * sizeof(BYTE)); // weight, italic, charset
        result.typeface = reader.ReadString();
    }
    for (WORD i = 0; i < count; ++i) {
        reader.AlignToDword();
        DialogItemTemplate item;
        reader.Skip(sizeof(DWORD)); // help id
        item.exStyle = reader.Read<DWORD>();
        item.style = reader.Read<DWORD>();
        item.box = ReadBox(reader);
        item.id = reader.Read<DWORD>();
        item.classAtom = reader.ReadAtomOrString();
        reader.ReadAtomOrString(&item.text);
        // The WORD is the byte count of the item's creation data that follows it.
        reader.Skip(reader.Read<WORD>()); // creation data
        result.items.push_back(item);
    }
    result.found = true;
    return result;
}

} // namespace resourcestest
