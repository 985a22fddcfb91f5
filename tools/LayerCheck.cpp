/*
 * Scans a source tree for includes that climb the layer order and for string literals that hold
 * SQL. Both scans walk the same sorted file list and turn each path into a root-relative one with
 * forward slashes, which the layer table is then matched against. The include scan works line by
 * line with a pattern, while the SQL scan runs the whole text through a small reader that gives up
 * its literals for testing against statement patterns. A last step compares the files found with a
 * given list, in both directions. Nothing is printed here; results go back to the caller as
 * values.
 */
#include "LayerCheck.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace LayerCheck {
namespace {

struct Layer {
    const char* folder;
    int rank;   // layers of one rank are side by side: neither includes the other
};

// The rank decides, not the position in the table. The two controls entries carry two path parts,
// and LayerOf builds its name the same way. A folder without an entry here belongs to no layer.
constexpr Layer kLayers[] = {
    {"platform", 0},   {"data", 1},         {"model", 2},     {"controls/grid", 2},
    {"controls/widgets", 2}, {"app", 3},    {"timetable", 4}, {"wizards", 5},
    {"masterdata", 6}, {"mainframe", 7},    {"shell", 8},
};

// The result points into the constant table, so it stays valid; an unknown or empty name gives a
// null pointer.
const Layer* FindLayer(const std::string& name)
{
    for (const Layer& layer : kLayers)
        if (name == layer.folder)
            return &layer;
    return nullptr;
}

// The cast matters because std::isalnum is undefined for negative values, which a plain char can
// hold for non-ASCII bytes.
bool IsIdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

bool IsSourceFile(const fs::path& path)
{
    const std::string ext = path.extension().string();
    return ext == ".cpp" || ext == ".h";
}

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Directory iteration has no fixed order, so the sort is what makes the reports come out the same
// on each run. A root that cannot be opened throws std::filesystem::filesystem_error.
std::vector<fs::path> SourceFiles(const fs::path& root)
{
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file() && IsSourceFile(entry.path()))
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// Both sides are normalised first because lexically_relative compares the parts as text:
// "./src/app/x.h" against "./src" gives "app/x.h". The disk is not consulted.
std::string Relative(const fs::path& path, const fs::path& root)
{
    return path.lexically_normal().lexically_relative(root.lexically_normal()).generic_string();
}

// Reads C++ text, skipping comments and character literals, and hands out each string
// literal's body. Raw literals R"x(...)x" are taken whole.
class LiteralReader {
public:
    explicit LiteralReader(const std::string& text) : m_text(text) {}

    // Each branch moves m_pos forward or leaves the text used up, so the loop ends even on
    // unterminated input.
    std::vector<Finding> ReadAll()
    {
        std::vector<Finding> found;
        bool joinable = false;   // only blanks and comments since the last literal
        while (m_pos < m_text.size()) {
            const char c = m_text[m_pos];
            if (c == '\n') {
                ++m_line;
                ++m_pos;
            } else if (std::isspace(static_cast<unsigned char>(c))) {
                ++m_pos;
            } else if (StartsWith("//")) {
                // Stops before the line break, so that the branch above counts it.
                SkipTo("\n", false);
            } else if (StartsWith("/*")) {
                m_pos += 2;
                SkipTo("*/", true);
            } else if (c == '"') {
                // Taken before the body is read, since a raw literal may move m_line on.
                const int line = m_line;
                std::string body = RawPrefix() ? ReadRaw() : ReadQuoted('"');
                // joinable is set only after a literal was stored, so found.back() exists here. A
                // joined piece keeps the line of the first one: "SELECT " followed by "ID" on the
                // next line becomes a single "SELECT ID".
                if (joinable)
                    found.back().text += body;
                else
                    found.push_back({std::string(), line, std::move(body)});
                joinable = true;
            } else {
                joinable = false;
                // A character literal is read and dropped, so that the quote in '"' does not open
                // a string.
                if (c == '\'' && !IsDigitSeparator())
                    ReadQuoted('\'');
                else
                    ++m_pos;
            }
        }
        return found;
    }

private:
    bool StartsWith(const char* what) const
    {
        // compare throws when m_pos lies beyond the end, so callers check the position first. Near
        // the end it compares the shorter rest, which then does not match.
        return m_text.compare(m_pos, std::char_traits<char>::length(what), what) == 0;
    }

    // 1'000: a quote inside a number opens no character literal.
    bool IsDigitSeparator() const
    {
        return m_pos > 0 && std::isxdigit(static_cast<unsigned char>(m_text[m_pos - 1]));
    }

    // Counts the line breaks it passes. With past set, the end mark is consumed too; if the mark
    // is missing, reading stops at the end of the text.
    void SkipTo(const char* end, bool past)
    {
        const size_t length = std::char_traits<char>::length(end);
        while (m_pos < m_text.size() && !StartsWith(end)) {
            if (m_text[m_pos] == '\n')
                ++m_line;
            ++m_pos;
        }
        if (past && m_pos < m_text.size())
            m_pos += length;
    }

    // An R just before the quote that is a literal's prefix (R, LR, uR, UR, u8R), not the
    // end of a name.
    bool RawPrefix() const
    {
        if (m_pos == 0 || m_text[m_pos - 1] != 'R')
            return false;
        size_t start = m_pos - 1;
        // Walks back to the start of the whole word, so a name such as FOO_R before the quote is
        // compared in full and rejected.
        while (start > 0 && IsIdentifierChar(m_text[start - 1]))
            --start;
        const std::string prefix = m_text.substr(start, m_pos - start);
        return prefix == "R" || prefix == "LR" || prefix == "uR" || prefix == "UR" || prefix == "u8R";
    }

    std::string ReadRaw()
    {
        const size_t open = m_text.find('(', m_pos);
        if (open == std::string::npos) {
            m_pos = m_text.size();
            return {};
        }
        // The closing mark repeats the delimiter between the quote and the parenthesis: for
        // R"re(x)re" it is )re" and the body is x. A parenthesis or quote inside the body
        // therefore does not end it.
        const std::string close = ")" + m_text.substr(m_pos + 1, open - m_pos - 1) + "\"";
        const size_t end = m_text.find(close, open);
        const size_t stop = end == std::string::npos ? m_text.size() : end;
        std::string body = m_text.substr(open + 1, stop - open - 1);
        // The jump to the end bypasses the main loop, so the line breaks in the body are counted
        // here.
        m_line += static_cast<int>(std::count(body.begin(), body.end(), '\n'));
        m_pos = end == std::string::npos ? m_text.size() : end + close.size();
        return body;
    }

    // Expects m_pos on the opening quote. An unclosed literal ends at the line break, which is
    // left for ReadAll to count.
    std::string ReadQuoted(char quote)
    {
        std::string body;
        ++m_pos;
        while (m_pos < m_text.size() && m_text[m_pos] != quote && m_text[m_pos] != '\n') {
            if (m_text[m_pos] == '\\' && m_pos + 1 < m_text.size()) {
                // Taking two characters at once keeps an escaped quote from ending the literal. An
                // escaped n becomes a real line break, which the \s in the SQL patterns matches.
                body += m_text[m_pos + 1] == 'n' ? '\n' : m_text[m_pos + 1];
                m_pos += 2;
                continue;
            }
            body += m_text[m_pos++];
        }
        if (m_pos < m_text.size() && m_text[m_pos] == quote)
            ++m_pos;
        return body;
    }

    // Held by reference: the text must outlive the reader.
    const std::string& m_text;
    size_t m_pos = 0;
    int m_line = 1;
};

// The statement shapes, each as it begins.
const char* const kStatements =
    R"(SELECT\s+[\w*(%]|INSERT\s+(OR\s+\w+\s+)?INTO\b|UPDATE\s+\S+\s+SET\b|DELETE\s+FROM\b|)"
    R"(REPLACE\s+INTO\b|CREATE\s+(TEMP\w*\s+)?(UNIQUE\s+)?(TABLE|INDEX|VIEW|TRIGGER)\b|)"
    R"(DROP\s+(TABLE|INDEX|VIEW|TRIGGER)\b|ALTER\s+TABLE\b|PRAGMA\s+\w|VACUUM\b)";

}  // namespace

// "controls/grid/Grid.h" gives "controls/grid" and "app/x.h" gives "app". A file directly in the
// root or directly in controls gives an empty name.
std::string LayerOf(const std::string& relativePath)
{
    const size_t first = relativePath.find('/');
    if (first == std::string::npos)
        return {};
    std::string name = relativePath.substr(0, first);
    if (name == "controls") {
        const size_t second = relativePath.find('/', first + 1);
        if (second == std::string::npos)
            return {};
        name = relativePath.substr(0, second);
    }
    return FindLayer(name) ? name : std::string();
}

bool MayInclude(const std::string& fromLayer, const std::string& toLayer)
{
    if (fromLayer == toLayer)
        return true;
    const Layer* from = FindLayer(fromLayer);
    const Layer* to = FindLayer(toLayer);
    // Strictly lower, so neighbours of one rank are refused: model (2) may include data (1) but
    // not controls/grid (2).
    return from && to && to->rank < from->rank;
}

std::vector<Finding> StringLiterals(const std::string& source) { return LiteralReader(source).ReadAll(); }

bool IsSql(const std::string& literal)
{
    // Statement words in capitals anywhere (a piece such as " WHERE ID IN (SELECT ..." too).
    static const std::regex capitals(std::string(R"((^|[^\w])()") + kStatements + ")");
    // In any case, a statement the literal begins with, written with the characters of code
    // (a star, an operator, a placeholder, a name with an underscore): never a sentence such
    // as "Select a Position".
    static const std::regex anyCase(std::string(R"(^\s*\(?\s*()") + kStatements + ")", std::regex::icase);
    static const std::regex codeCharacters(R"([*=<>%_,'(])");
    // Capitals are enough by themselves: "DROP TABLE Room" passes here without any code character.
    if (std::regex_search(literal, capitals))
        return true;
    // "select Name from Room where ID=1" gets through on its equals sign.
    return std::regex_search(literal, anyCase) && std::regex_search(literal, codeCharacters);
}

std::vector<Finding> UpwardIncludes(const fs::path& sourceRoot)
{
    // Matches the quoted form alone; includes in angle brackets are passed over.
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<Finding> found;
    for (const fs::path& file : SourceFiles(sourceRoot)) {
        const std::string relative = Relative(file, sourceRoot);
        const std::string from = LayerOf(relative);
        std::istringstream lines(ReadFile(file));
        std::string line;
        for (int number = 1; std::getline(lines, line); ++number) {
            std::smatch match;
            if (!std::regex_search(line, match, include))
                continue;
            const std::string target = match[1].str();
            // A name beside the file is of its own folder; any other is written from the root.
            const fs::path beside = file.parent_path() / target;
            // "Grid.h" included from controls/grid resolves to "controls/grid/Grid.h", whereas
            // "app/x.h" with no such file beside the includer is already written from the root.
            const std::string resolved = fs::exists(beside) ? Relative(beside, sourceRoot) : target;
            const std::string to = LayerOf(resolved);
            if (to.empty())
                continue;   // not one of ours (the resource ids, say)
            // An empty target layer was skipped above, so a file outside the layers is reported
            // just when it includes a layer's file. Testing from first also keeps two empty names
            // from counting as equal in MayInclude.
            if (from.empty() || !MayInclude(from, to))
                found.push_back({relative, number, "#include \"" + target + "\""});
        }
    }
    return found;
}

std::vector<std::string> FilesHoldingSql(const fs::path& sourceRoot)
{
    std::vector<std::string> found;
    for (const fs::path& file : SourceFiles(sourceRoot)) {
        const std::string relative = Relative(file, sourceRoot);
        const std::string layer = LayerOf(relative);
        if (layer == "model" || layer == "data")
            continue;
        const std::vector<Finding> literals = StringLiterals(ReadFile(file));
        // One SQL literal is enough, so each file appears at most once.
        if (std::any_of(literals.begin(), literals.end(), [](const Finding& f) { return IsSql(f.text); }))
            found.push_back(relative);
    }
    return found;
}

// Names are compared as exact text, so the list must spell them as Relative does, such as
// "app/x.cpp". An empty result means that both lists name the same files.
std::vector<std::string> SqlListProblems(const std::vector<std::string>& holding,
                                         const std::vector<std::string>& listed)
{
    const auto names = [](const std::vector<std::string>& list, const std::string& file) {
        return std::find(list.begin(), list.end(), file) != list.end();
    };
    std::vector<std::string> problems;
    for (const std::string& file : holding)
        if (!names(listed, file))
            problems.push_back(file + ": holds SQL text outside src/model and src/data");
    for (const std::string& file : listed)
        if (!names(holding, file))
            problems.push_back(file + ": listed as holding SQL text, but holds none: take it off the list");
    return problems;
}

}  // namespace LayerCheck
