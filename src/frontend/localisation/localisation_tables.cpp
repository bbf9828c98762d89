/*
 * Reads comma-separated text into the tables: the first cell of a row is the key, and each later
 * cell is the text for the table of its position. Quoted runs are lifted out before the row is
 * split and put back afterwards, so they may hold commas and line breaks. A fault throws a
 * `DataError` with the file and the row's first line; rows read before it stay in the tables.
 */
#include "frontend/localisation/localisation_tables.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/data/data_error.h"

namespace skarvel {
namespace {

constexpr char QUOTE = '"';
/// Stands in a cell for a quoted run, while the cell is being cut out of its row.
constexpr char QUOTE_REPLACE_TOKEN = '#';

/// Cuts a file into rows of cells.
class RowReader {
public:
    RowReader(std::string_view fileName, std::string_view contents) : m_FileName(fileName), m_Rest(contents) {}

    bool IsAtEnd() const { return m_Rest.empty(); }

    std::vector<std::string> TakeRow() {
        m_RowLine = m_Line++;
        std::vector<std::string> quoted;
        // `hi,"a, b"` is cut as `hi,#`, and its second cell then gets `a, b` back.
        std::vector<std::string> cells = Split(TakeLine(quoted), ',');
        auto next = quoted.begin();
        for (std::string& cell : cells) {
            const std::size_t token = cell.find(QUOTE_REPLACE_TOKEN);
            if (token == std::string::npos) continue;
            if (next == quoted.end()) Fail("a \"#\" must stand inside double quotes");
            cell.replace(token, 1, *next++);
        }
        // So a doubled quote inside quotes is no escape: `"a""b"` is two runs in one cell and
        // fails.
        if (next != quoted.end()) Fail("a cell holds more than one quoted run");
        return cells;
    }

    [[noreturn]] void Fail(std::string_view problem) const {
        throw DataError(fmt::format("{}:{}: {}", m_FileName, m_RowLine, problem));
    }

private:
    std::string TakeLine(std::vector<std::string>& quoted) {
        std::string line;
        while (!IsAtEnd()) {
            const char next = m_Rest.front();
            m_Rest.remove_prefix(1);
            if (next == '\n') break;
            if (next == QUOTE) quoted.push_back(TakeQuotedRun());
            line += next == QUOTE ? QUOTE_REPLACE_TOKEN : next;
        }
        while (line.ends_with('\r')) line.pop_back();
        return line;
    }

    std::string TakeQuotedRun() {
        const std::size_t end = m_Rest.find(QUOTE);
        if (end == std::string_view::npos) Fail("a double quote is never closed");
        const std::string run(m_Rest.substr(0, end));
        m_Rest.remove_prefix(end + 1);
        // Keeps the line number right for later rows.
        m_Line += std::ranges::count(run, '\n');
        return run;
    }

    // The text behind both views must outlive the reader; the cells it returns are copies.
    std::string_view m_FileName;
    std::string_view m_Rest;
    int m_Line = 1;
    int m_RowLine = 1;
};

}  // namespace

void AddTableFile(LocalisationTables& tables, std::string_view fileName, std::string_view contents) {
    RowReader reader(fileName, contents);
    for (bool isHeader = true; !reader.IsAtEnd(); isHeader = false) {
        const std::vector<std::string> cells = reader.TakeRow();
        if (isHeader) tables.resize(tables.size() + cells.size());
        if (cells.size() > tables.size() + 1) reader.Fail("the row has more texts than there are languages");
        // The first text for a key stays: `try_emplace` ignores a later one.
        for (std::size_t cell = 1; cell < cells.size(); ++cell) tables[cell - 1].try_emplace(cells[0], cells[cell]);
    }
}

}  // namespace skarvel
