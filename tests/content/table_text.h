#pragma once

// A minimal reader of the shipped tables for content checks: rows as column → cell text. It splits on
// commas outside double quotes and strips the byte-order mark; nothing more is needed for our own files.
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace kunai::testing {

using TableRow = std::map<std::string, std::string>;

inline std::filesystem::path AssetRoot() {
    return std::filesystem::path(KUNAI_SOURCE_DIR) / "assets";
}

inline std::vector<std::string> SplitCells(const std::string& line) {
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (const char c : line) {
        if (c == '"')
            quoted = !quoted;
        else if (c == ',' && !quoted)
            cells.emplace_back();
        else
            cells.back() += c;
    }
    return cells;
}

inline std::vector<TableRow> ReadTable(const std::string& name) {
    std::ifstream in(AssetRoot() / "Table" / ("Table_" + name + ".csv"), std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    std::string text = all.str();
    if (text.rfind("\xEF\xBB\xBF", 0) == 0)
        text.erase(0, 3);
    std::vector<TableRow> rows;
    std::vector<std::string> columns;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            break;
        const auto cells = SplitCells(line);
        if (columns.empty()) {
            columns = cells;
            continue;
        }
        TableRow row;
        for (std::size_t i = 0; i < columns.size() && i < cells.size(); ++i)
            row[columns[i]] = cells[i];
        rows.push_back(std::move(row));
    }
    return rows;
}

inline int Int(const TableRow& row, const std::string& column) {
    return std::stoi(row.at(column));
}

inline double Num(const TableRow& row, const std::string& column) {
    return std::stod(row.at(column));
}

// The asset definition at a path the tables name, or null when no file exists there.
inline nlohmann::json ReadDefinition(const std::string& assetPath) {
    std::ifstream in(AssetRoot() / (assetPath + ".json"));
    if (!in)
        return nullptr;
    return nlohmann::json::parse(in);
}

// The clip of a model definition with that name, or null.
inline nlohmann::json FindClip(const nlohmann::json& model, const std::string& name) {
    for (const auto& clip : model.at("clips"))
        if (clip.at("name") == name)
            return clip;
    return nullptr;
}

// Time of the named event within a clip, or a negative number when the clip lacks it.
inline double EventTime(const nlohmann::json& clip, const std::string& name) {
    if (clip.contains("events"))
        for (const auto& event : clip.at("events"))
            if (event.at("name") == name)
                return event.at("time").get<double>();
    return -1.0;
}

}  // namespace kunai::testing
