#pragma once
// Pieces shared by the fuzz targets (their scratch program folder is a TempFolder of the tests'
// support): a Ui that answers like an engineer who cancels every dialog, a reader that takes values
// from the fuzzer's bytes, and a check that stops the run (libFuzzer then keeps the input) when an
// invariant breaks.
#include "framework/Ui.h"
#include "support/TempFolder.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace fuzz {

// The program folder of a fuzz target: one scratch folder in memory for the whole run.
const TempFolder& Folder();

// Counts messages and focus changes; every dialog is cancelled, unless a save path is queued. A
// Yes/No question is answered Yes, so that what it guards is tried as well.
class QuietUi : public fw::Ui {
public:
    void ShowMessage(const std::string& text) override
    {
        ++messages;
        lastMessage = text;
    }
    void FocusControl(int) override {}
    std::optional<std::string> AskSavePath() override;
    std::optional<std::string> AskOpenPath() override { return std::nullopt; }
    fw::SaveChangesAnswer AskSaveChanges(const std::string&) override { return fw::SaveChangesAnswer::No; }
    bool AskYesNo(const std::string&) override { return true; }
    void AddToRecentFileList(const std::string&) override {}
    void CloseMainWindow() override { ++closeRequests; }

    int messages = 0;
    std::string lastMessage;
    int closeRequests = 0;
    std::optional<std::string> nextSavePath;  // answered once, then the dialog is cancelled
};

// Takes values from the front of the fuzzer's input; past the end every value is 0.
class ByteReader {
public:
    ByteReader(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

    bool AtEnd() const { return m_next >= m_size; }
    std::uint8_t Byte() { return AtEnd() ? 0 : m_data[m_next++]; }
    std::int32_t Int32();
    // Up to `count` bytes, fewer at the end of the input.
    std::string Bytes(std::size_t count);
    std::string Rest();

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_next = 0;
};

// Hand-over files that read without a message: a beam of `beamType` in US or metric units.
std::string BeamFile(int beamType, bool usUnits);
std::string LocationFile();
std::string CoordFile();

// Reports the broken invariant and aborts, so that libFuzzer keeps the input.
[[noreturn]] void Fail(const std::string& what);
inline void Check(bool condition, const char* what)
{
    if (!condition)
        Fail(what);
}

} // namespace fuzz
