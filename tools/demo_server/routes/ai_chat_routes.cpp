#include "routes.h"

#include "tools/demo_server/demo_server.h"
#include "tools/demo_server/routes/demo_accounts.h"
#include "tools/demo_server/routes/route_helpers.h"
#include "tools/market_data/listings.h"
#include "tools/market_data/market_data.h"

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <QUuid>
#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

using namespace std::chrono_literals;

namespace
{
using Request = DemoServer::Request;
using Reply = DemoServer::Reply;

// Bytes per chunk of a streamed reply, and the pause between chunks.
constexpr qsizetype chunkBytes = 24;
constexpr auto chunkInterval = 40ms;
constexpr size_t historyLimit = 50;

// What each user said to the assistant and what it answered, oldest first, for the run.
class ChatHistory
{
public:
    void add(const std::string &userId, const std::string &role, const std::string &content)
    {
        const std::lock_guard lock(m_mutex);
        // Times strictly increase, so a reply is always later than the question it answers.
        m_lastTime = std::max(QDateTime::currentMSecsSinceEpoch(), m_lastTime + 1);
        m_entries[userId].push_back({ { "id", QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString() },
            { "role", role },
            { "content", content },
            { "createdAt",
                QDateTime::fromMSecsSinceEpoch(m_lastTime, Qt::UTC).toString(Qt::ISODateWithMs).toStdString() } });
    }

    // The newest `limit` entries, oldest first.
    Json recent(const std::string &userId, size_t limit) const
    {
        const std::lock_guard lock(m_mutex);
        const auto found = m_entries.find(userId);
        if (found == m_entries.end())
            return Json::array();
        const std::vector<Json> &entries = found->second;
        const size_t first = entries.size() > limit ? entries.size() - limit : 0;
        return Json(std::vector<Json>(entries.begin() + std::ptrdiff_t(first), entries.end()));
    }

private:
    mutable std::mutex m_mutex;
    std::map<std::string, std::vector<Json>> m_entries;
    qint64 m_lastTime = 0;
};

std::string money(double value)
{
    return "$" + QString::number(value, 'f', 2).toStdString();
}

// "Apple Inc. (AAPL) last traded at $189.25, up 1.20% on the day." for a ticker the demo market knows.
std::optional<std::string> tickerLine(const std::string &ticker, int64_t now)
{
    std::string name;
    if (const auto *listing = MarketData::findListing(ticker))
        name = listing->name;
    else if (const auto *fund = MarketData::findIndexFund(ticker))
        name = fund->name;
    else
        return std::nullopt;
    const std::optional<Json> quote = MarketData::quote(ticker, now);
    if (!quote)
        return std::nullopt;
    const double price = quote->value("price", 0.0);
    const double change = quote->value("changePercent", 0.0);
    return name + " (" + ticker + ") last traded at " + money(price) + ", " + (change >= 0 ? "up " : "down ")
        + QString::number(std::abs(change), 'f', 2).toStdString() + "% on the day.";
}

// The tickers that the question names: words in capitals ("AAPL") or after "$" ("$msft").
std::vector<std::string> tickersIn(const QString &question)
{
    static const QRegularExpression word(QStringLiteral("(\\$?)\\b([A-Za-z]{1,5})\\b"));
    std::vector<std::string> tickers;
    for (auto match = word.globalMatch(question); match.hasNext();) {
        const auto found = match.next();
        const QString text = found.captured(2);
        const bool marked = !found.captured(1).isEmpty();
        if (!marked && (text.size() < 2 || text != text.toUpper()))
            continue;
        const std::string ticker = text.toUpper().toStdString();
        if (std::find(tickers.begin(), tickers.end(), ticker) == tickers.end())
            tickers.push_back(ticker);
    }
    return tickers;
}

// A short, deterministic answer from the question and the demo market's latest prices.
std::string replyTo(const QString &question, int64_t now)
{
    std::string lines;
    for (const std::string &ticker : tickersIn(question)) {
        if (const auto line = tickerLine(ticker, now))
            lines += *line + " ";
    }
    if (!lines.empty())
        return lines + "That is the demo market’s latest close — weigh it against your own plan before you trade. 📈";
    const QString quoted = question.size() > 80 ? question.left(80) + QStringLiteral("…") : question;
    return "You asked: “" + quoted.simplified().toStdString()
        + "”. I answer from the demo market — name a ticker such as AAPL, MSFT or SPY and I will tell you "
          "where it last traded.";
}

// The reply's bytes in chunks; one chunk ends inside the first character of several bytes, so a client
// must join the pieces before it decodes them.
QList<QByteArray> chunksOf(const QByteArray &text)
{
    QList<qsizetype> cuts;
    for (qsizetype at = chunkBytes; at < text.size(); at += chunkBytes)
        cuts.append(at);
    const auto wide = std::find_if(text.begin(), text.end(), [](char byte) { return (byte & 0xC0) == 0xC0; });
    if (wide != text.end())
        cuts.append(qsizetype(wide - text.begin()) + 1);
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    QList<QByteArray> chunks;
    qsizetype from = 0;
    for (const qsizetype cut : std::as_const(cuts)) {
        chunks.append(text.mid(from, cut - from));
        from = cut;
    }
    chunks.append(text.mid(from));
    return chunks;
}

// The user's messages since the assistant last spoke (the conversation is sent whole every time).
std::vector<std::string> newQuestions(const Json &messages)
{
    std::vector<std::string> questions;
    for (const Json &entry : messages) {
        const std::string role = entry.value("role", "");
        if (role == "assistant")
            questions.clear();
        else if (role == "user")
            questions.push_back(entry.value("content", ""));
    }
    return questions;
}

bool isConversation(const Json &body)
{
    if (!body.is_object() || !body.contains("messages") || !body["messages"].is_array())
        return false;
    return std::all_of(body["messages"].begin(), body["messages"].end(), [](const Json &entry) {
        return entry.is_object() && entry.value("role", Json()).is_string()
            && entry.value("content", Json()).is_string();
    });
}
} // namespace

// The AI chat service: the reply to a conversation streams in chunks; the history is what the user
// sent and what was answered in this run.
void addAiChatRoutes(DemoServer &server, std::shared_ptr<const DemoAccounts> accounts)
{
    auto history = std::make_shared<ChatHistory>();

    server.aiChatRoute("POST", QStringLiteral("/ai/chat"), [accounts, history](const Request &request) {
        const std::optional<std::string> userId = accounts->userIdOf(request.header("Authorization"));
        if (!userId) {
            Reply refused = Reply::bytes("Unauthorized", "text/plain; charset=utf-8");
            refused.status = 401;
            return refused;
        }
        const Json body = request.json();
        if (!isConversation(body))
            return Reply::json({ { "detail", "Expected {\"messages\": [{\"role\", \"content\"}, ...]}" } }, 422);
        const std::vector<std::string> questions = newQuestions(body["messages"]);
        if (questions.empty())
            return Reply::json({ { "detail", "The conversation ends without a question" } }, 422);
        const std::string reply = replyTo(QString::fromStdString(questions.back()), DemoRoutes::now());
        for (const std::string &question : questions)
            history->add(*userId, "user", question);
        history->add(*userId, "assistant", reply);
        return Reply::streamed(chunksOf(QByteArray::fromStdString(reply)), "text/plain; charset=utf-8", chunkInterval);
    });

    server.aiChatRoute("GET", QStringLiteral("/ai/chat/history/:userId"), [accounts, history](const Request &request) {
        const std::optional<std::string> caller = accounts->userIdOf(request.header("Authorization"));
        if (!caller)
            return Reply::json({ { "detail", "Unauthorized" } }, 401);
        const std::string userId = request.params.value(QStringLiteral("userId")).toStdString();
        if (userId != *caller)
            return Reply::json({ { "detail", "Not Found" } }, 404);
        return Reply::json({ { "messages", history->recent(userId, DemoRoutes::limit(request, historyLimit)) } });
    });

    // The assistant's picture: the product's icon.
    server.aiChatRoute("GET", QStringLiteral("/avatar.png"), [](const Request &) {
        QFile icon(QString::fromUtf8(ORVANTIS_APP_ICON_FILE));
        if (!icon.open(QIODevice::ReadOnly))
            return Reply::json({ { "detail", "Not Found" } }, 404);
        return Reply::bytes(icon.readAll(), "image/png");
    });
}
