/*
 * Shows messages and asks for a line through Win32 dialogs, and supplies debug output and the
 * clock. Text goes from the ANSI code page to UTF-16 on the way in, and back for an answer. `ask`
 * builds a dialog template in memory, runs it modally and shares one buffer with
 * `input_box_procedure`, which fills it before the box closes. Both kinds of box are skipped when
 * the window station is not visible.
 */
#include <windows.h>

#include <array>
#include <bit>
#include <cstddef>
#include <vector>

#include "platform/platform.h"

namespace zuv {
namespace {

// The libraries' 8-bit texts are in the system's ANSI code page.

std::wstring widened(std::string_view text) {
    const int length = static_cast<int>(text.size());
    std::wstring wide(text.size(), L'\0');
    // The code page yields no more UTF-16 units than bytes, so the first size suffices and this
    // cuts it to what was written. For an empty text the call gives 0 and the result stays empty.
    wide.resize(MultiByteToWideChar(CP_ACP, 0, text.data(), length, wide.data(), length));
    return wide;
}

std::string narrowed(std::wstring_view wide) {
    const int length = static_cast<int>(wide.size());
    const int size = WideCharToMultiByte(CP_ACP, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
    std::string text(size, '\0');
    WideCharToMultiByte(CP_ACP, 0, wide.data(), length, text.data(), size, nullptr, nullptr);
    return text;
}

/// A service can open a box too, but nobody would ever close it.
bool somebody_to_ask() {
    USEROBJECTFLAGS station{};
    return GetUserObjectInformationW(GetProcessWindowStation(), UOI_FLAGS, &station, sizeof station, nullptr) != 0 &&
           (station.dwFlags & WSF_VISIBLE) != 0;
}

UINT icon_of(MessageKind kind) {
    switch (kind) {
        case MessageKind::information: return MB_ICONINFORMATION;
        case MessageKind::error: return MB_ICONERROR;
        case MessageKind::plain: break;
    }
    return 0;
}

/// A dialog as `DialogBoxIndirect` reads it from memory. Places and sizes are in dialog units.
class DialogTemplate {
public:
    enum class Control : WORD { button = 0x80, edit = 0x81, label = 0x82 };
    struct Place {
        short x, y, width, height;
    };

    // The format fixes the order: header, menu, class, caption, then the font that DS_SETFONT
    // announces. The control count starts at 0 and `add` raises it.
    DialogTemplate(std::wstring_view caption, short width, short height) {
        constexpr DWORD style =
            WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER | DS_SETFOREGROUND | DS_SETFONT;
        constexpr WORD no_menu = 0;
        constexpr WORD standard_class = 0;
        constexpr WORD font_size = 8;
        append(DLGTEMPLATE{style, 0, 0, 0, 0, width, height});
        words_.insert(words_.end(), {no_menu, standard_class});
        append_text(caption);
        words_.push_back(font_size);
        append_text(L"MS Shell Dlg");
    }

    void add(Control control, WORD id, DWORD style, Place place, std::wstring_view text) {
        constexpr WORD class_by_number = 0xFFFF;
        constexpr WORD no_creation_data = 0;
        // With an empty caption the constructor leaves 9 + 2 + 1 + 1 + 13 = 26 words, so the first
        // control needs no filler; a caption of one character makes 27 and gets one.
        if (words_.size() % 2 != 0) words_.push_back(0);  // a control starts on a 4-byte boundary
        append(DLGITEMTEMPLATE{WS_CHILD | WS_VISIBLE | style, 0, place.x, place.y, place.width, place.height, id});
        words_.insert(words_.end(), {class_by_number, static_cast<WORD>(control)});
        append_text(text);
        words_.push_back(no_creation_data);
        // `cdit` lies 8 bytes into the header, so this raises word 4 in place.
        ++words_[offsetof(DLGTEMPLATE, cdit) / sizeof(WORD)];
    }

    // The pointer holds until the next `add`, which may move the words.
    const DLGTEMPLATE* get() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }

private:
    template <typename Header>
    void append(const Header& header) {
        // Both Win32 headers are packed to 18 bytes, so each gives 9 words with no padding between
        // the fields.
        const auto words = std::bit_cast<std::array<WORD, sizeof(Header) / sizeof(WORD)>>(header);
        for (const WORD word : words) words_.push_back(word);
    }

    void append_text(std::wstring_view text) {
        words_.insert(words_.end(), text.begin(), text.end());
        words_.push_back(0);
    }

    std::vector<WORD> words_;
};

constexpr WORD prompt_id = 100;
constexpr WORD answer_id = 101;
constexpr int longest_answer = 4096;

DialogTemplate input_box(std::wstring_view caption, std::wstring_view prompt, std::wstring_view preset) {
    using Control = DialogTemplate::Control;
    // A margin of 7 units is kept: 7 + 226 and 183 + 50 both end at 233 of 240, and the buttons
    // end at 47 + 14 = 61 of 68.
    DialogTemplate box(caption, 240, 68);
    box.add(Control::label, prompt_id, SS_NOPREFIX, {7, 7, 226, 17}, prompt);
    // The first tab stop, so the focus starts here once WM_INITDIALOG has returned TRUE.
    box.add(Control::edit, answer_id, WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, {7, 26, 226, 13}, preset);
    box.add(Control::button, IDOK, WS_TABSTOP | BS_DEFPUSHBUTTON, {129, 47, 50, 14}, L"OK");
    box.add(Control::button, IDCANCEL, WS_TABSTOP | BS_PUSHBUTTON, {183, 47, 50, 14}, L"Cancel");
    return box;
}

/// The box's parameter is the buffer for the answer. It is made beforehand because nothing may throw in here.
INT_PTR CALLBACK input_box_procedure(HWND box, UINT message, WPARAM command, LPARAM parameter) {
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrW(box, DWLP_USER, parameter);
        SendDlgItemMessageW(box, answer_id, EM_LIMITTEXT, longest_answer, 0);
        return TRUE;
    }
    const WORD button = LOWORD(command);
    if (message != WM_COMMAND || (button != IDOK && button != IDCANCEL)) return FALSE;
    // One more than the typing limit, for the terminator; `ask` allocates the same 4097.
    // EM_LIMITTEXT does not shorten a preset that is already longer, but this call cuts it. Cancel
    // copies as well, and `ask` then drops the text.
    GetDlgItemTextW(box, answer_id, reinterpret_cast<wchar_t*>(GetWindowLongPtrW(box, DWLP_USER)), longest_answer + 1);
    EndDialog(box, button);
    return TRUE;
}

class Desktop final : public Platform {
public:
    /// Task-modal, or the host's own windows could call the library again from behind the box.
    void show_message(MessageKind kind, std::string_view text, std::string_view caption) override {
        if (!somebody_to_ask()) return;
        MessageBoxW(nullptr, widened(text).c_str(), caption.empty() ? nullptr : widened(caption).c_str(),
                    MB_OK | MB_TASKMODAL | icon_of(kind));
    }

    std::optional<std::string> ask(std::string_view caption, std::string_view prompt,
                                   std::string_view preset) override {
        if (!somebody_to_ask()) return std::nullopt;
        const DialogTemplate box = input_box(widened(caption), widened(prompt), widened(preset));
        std::vector<wchar_t> answer(longest_answer + 1);
        const INT_PTR button = DialogBoxIndirectParamW(GetModuleHandleW(nullptr), box.get(), GetActiveWindow(),
                                                       input_box_procedure, reinterpret_cast<LPARAM>(answer.data()));
        // A box that could not be created gives 0 or -1, so it counts as cancelled. OK on an empty
        // field gives an empty string, not nothing.
        if (button != IDOK) return std::nullopt;
        return narrowed(answer.data());
    }

    void debug_output(std::string_view text) override { OutputDebugStringW(widened(text).c_str()); }

    std::uint64_t clock_ticks() override {
        LARGE_INTEGER ticks{};
        QueryPerformanceCounter(&ticks);
        return static_cast<std::uint64_t>(ticks.QuadPart);
    }
};

}  // namespace

Platform& native_platform() {
    static Desktop desktop;
    return desktop;
}

std::filesystem::path native_path(std::string_view name) {
    // Handing over wide text settles the code page here instead of leaving it to the path's own
    // narrow conversion.
    return widened(name);
}

}  // namespace zuv
