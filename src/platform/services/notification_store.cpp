/*
 * Holds notifications in memory and mirrors them to a JSON file. The constructor loads the file
 * once; after that memory is the authority, and Put and Cancel rewrite the whole file from it. A
 * failed write is only logged, so the change stays in memory and goes out with the next write that
 * succeeds. With an empty path, reading and writing do nothing and the list lives in memory alone.
 */
#include "platform/services/notification_store.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/engine/log.h"
#include "platform/text/json_number.h"

namespace kunai {
namespace {

using Json = nlohmann::ordered_json;

// An absent text is stored as null, which keeps it distinct from an empty one when read back.
Json OptionalText(const std::optional<std::string>& text) {
    return text ? Json(*text) : Json(nullptr);
}

std::optional<std::string> ReadOptionalText(const Json& value) {
    return value.is_null() ? std::nullopt : std::optional<std::string>(value.get<std::string>());
}

Json ToJson(const PendingNotification& pending) {
    const Notification& n = pending.notification;
    Json record;
    record["id"] = n.id;
    record["due"] = pending.due;
    record["delaySeconds"] = n.delay.count();
    record["message"] = n.message;
    record["smallIcon"] = n.smallIcon;
    record["smallIconColour"] = {n.smallIconColour.r, n.smallIconColour.g, n.smallIconColour.b,
                                 n.smallIconColour.a};
    record["sound"] = n.sound;
    record["vibration"] = n.vibration;
    record["light"] = n.light;
    record["title"] = OptionalText(n.title);
    record["ticker"] = OptionalText(n.ticker);
    record["largeIcon"] = OptionalText(n.largeIcon);
    return record;
}

// Reads what ToJson writes, so the keys of both must change together. Each key is required: at()
// throws on a missing one, and Read then gives up the whole file.
PendingNotification FromJson(const Json& record) {
    PendingNotification pending;
    Notification& n = pending.notification;
    n.id = JsonNumber<int>(record.at("id"), "id");
    pending.due = JsonNumber<WallTicks>(record.at("due"), "due");
    n.delay = std::chrono::seconds(JsonNumber<std::int64_t>(record.at("delaySeconds"), "delaySeconds"));
    n.message = record.at("message").get<std::string>();
    n.smallIcon = record.at("smallIcon").get<std::string>();
    const Json& colour = record.at("smallIconColour");
    n.smallIconColour = {JsonNumber<float>(colour.at(0), "colour"), JsonNumber<float>(colour.at(1), "colour"),
                         JsonNumber<float>(colour.at(2), "colour"),
                         JsonNumber<float>(colour.at(3), "colour")};
    n.sound = record.at("sound").get<bool>();
    n.vibration = record.at("vibration").get<bool>();
    n.light = record.at("light").get<bool>();
    n.title = ReadOptionalText(record.at("title"));
    n.ticker = ReadOptionalText(record.at("ticker"));
    n.largeIcon = ReadOptionalText(record.at("largeIcon"));
    return pending;
}

}  // namespace

NotificationStore::NotificationStore(std::filesystem::path file) : m_path(std::move(file)) {
    Read();
}

void NotificationStore::Read() {
    if (m_path.empty())
        return;
    std::ifstream in(m_path);
    // A file that cannot be opened, as on a first start, leaves the list empty without a warning.
    if (!in)
        return;
    try {
        const Json document = Json::parse(in);
        // Filled apart from the member, so that a bad third record does not leave the first two
        // behind: the file is taken whole or not at all.
        std::vector<PendingNotification> read;
        for (const Json& record : document.at("notifications"))
            read.push_back(FromJson(record));
        m_notifications = std::move(read);
    } catch (const std::exception& error) {
        // Closed before the rename, since some systems refuse to rename an open file.
        in.close();
        std::filesystem::path aside = m_path;
        // Appends to the name itself, so notifications.json becomes notifications.json.bad. Moving
        // the file aside keeps the next Write from replacing it.
        aside += ".bad";
        // The error_code overload keeps a failed rename from throwing out of the constructor.
        std::error_code ignored;
        std::filesystem::rename(m_path, aside, ignored);
        Log::Warning("notifications: " + m_path.string() + " does not read (" + error.what() + "); kept as " +
                     aside.string() + ", starting empty");
    }
}

void NotificationStore::Write() const {
    if (m_path.empty())
        return;
    Json list = Json::array();
    for (const PendingNotification& pending : m_notifications)
        list.push_back(ToJson(pending));
    Json document;
    document["notifications"] = std::move(list);

    std::error_code error;
    if (m_path.has_parent_path())
        std::filesystem::create_directories(m_path.parent_path(), error);
    // The new text goes to a temporary file beside the real one, so a failed write leaves the last
    // good file as it was.
    std::filesystem::path temporary = m_path;
    temporary += ".tmp";
    {
        // The inner block closes the stream before the rename below.
        std::ofstream out(temporary, std::ios::trunc);
        out << document.dump(2) << '\n';
        // Flushed before the check, so that errors held back by buffering show up in the stream's
        // state.
        out.flush();
        if (!out) {
            Log::Warning("notifications: cannot write " + temporary.string());
            return;
        }
    }
    std::filesystem::rename(temporary, m_path, error);
    if (error)
        Log::Warning("notifications: cannot replace " + m_path.string() + ": " + error.message());
}

void NotificationStore::Put(PendingNotification pending) {
    // Dropping entries with the same id first makes this a replacement, and the new one goes to
    // the end of the list.
    std::erase_if(m_notifications, [&](const PendingNotification& held) {
        return held.notification.id == pending.notification.id;
    });
    m_notifications.push_back(std::move(pending));
    Write();
}

void NotificationStore::Cancel(int id) {
    const std::size_t removed = std::erase_if(
        m_notifications, [id](const PendingNotification& held) { return held.notification.id == id; });
    // An unknown id changes nothing, so the file is not rewritten.
    if (removed > 0)
        Write();
}

// Works on a copy and leaves the held list as it is. An entry due exactly now no longer counts as
// pending: at 100, entries due at 300, 100 and 200 give 200, then 300.
std::vector<PendingNotification> NotificationStore::Pending(WallTicks now) const {
    std::vector<PendingNotification> pending;
    for (const PendingNotification& held : m_notifications)
        if (held.due > now)
            pending.push_back(held);
    // The stable sort keeps entries with equal due times in the order they are held.
    std::stable_sort(pending.begin(), pending.end(),
                     [](const auto& a, const auto& b) { return a.due < b.due; });
    return pending;
}

}  // namespace kunai
