#include "platform/store/preference_store.h"

namespace kunai {

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto it = m_values.find(key);
    if (it == m_values.end())
        return std::string(defaultValue);
    const std::string* text = std::get_if<std::string>(&it->second);
    return text ? *text : std::string(defaultValue);
}

std::int32_t PreferenceStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    const auto it = m_values.find(key);
    if (it == m_values.end())
        return defaultValue;
    const std::int32_t* number = std::get_if<std::int32_t>(&it->second);
    return number ? *number : defaultValue;
}

void PreferenceStore::SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

void PreferenceStore::SetInt(std::string_view key, std::int32_t value) {
    Set(key, value);
}

void PreferenceStore::Set(std::string_view key, PreferenceValue value) {
    const auto it = m_values.find(key);
    if (it != m_values.end() && it->second == value)
        return;
    m_values.insert_or_assign(std::string(key), value);
    m_pending.insert_or_assign(std::string(key), std::move(value));
}

bool PreferenceStore::Flush() {
    if (m_pending.empty())
        return true;
    if (!Write(m_pending))
        return false;
    m_pending.clear();
    return true;
}

}  // namespace kunai
