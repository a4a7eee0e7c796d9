/*
 * Serves the demo's social feed from one in-memory DemoSocial. It holds a fixed cast of authors
 * and seeded posts built once at registration, plus the posts, likes and follows made while the
 * server runs. The constructor adds each author to the shared DemoAccounts and resolves each
 * seeded post's shared trade from the trading journal fixture, so construction throws if a seed
 * names a trade the fixture lacks. Signed-in routes go through socialRoute, which registers them
 * as serial routes and answers unauthorized when the Authorization header maps to no user. The
 * chart and avatar image routes need no sign-in and draw PNGs on each request.
 */
#include "routes.h"

#include "tools/demo_server/demo_server.h"
#include "tools/demo_server/routes/avatar_png.h"
#include "tools/demo_server/routes/chart_png.h"
#include "tools/demo_server/routes/demo_accounts.h"
#include "tools/demo_server/routes/demo_journal.h"
#include "tools/demo_server/routes/route_helpers.h"
#include "tools/market_data/market_data.h"

#include <QUuid>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>

namespace
{
using Request = DemoServer::Request;
using Reply = DemoServer::Reply;

// Seconds in an hour; seed ages and the authors' join time are counted in hours.
constexpr int64_t hour = 3600;
// The default page size of the feed and of the user search when the query gives no usable limit.
constexpr size_t pageLimit = 20;
// Counted in QString length, which is UTF-16 code units, so a character outside the basic plane
// counts as two toward the limit.
constexpr qsizetype contentLimit = 500;

// The people of the demo feed beside the demo user.
struct Author {
    // Serves as the user id in the accounts, in follows and in the avatar path. The avatar hue
    // comes from the author's position in the array, not from this id.
    const char *id;
    const char *displayName;
    const char *username;
    const char *bio;
    const char *location;
};
// Order matters here. A seed's author is an index into this array, the demo user starts out
// following the entries at even positions (0, 2 and 4), and avatar hues are spread by position.
constexpr Author authors[] = {
    { "social-maya",
        "Maya Chen",
        "mayatrades",
        "Iron condors on index ETFs. Risk first, premium second.",
        "Chicago, IL" },
    { "social-leo", "Leo Park", "leo_options", "Swing trader. Earnings plays and debit spreads.", "Seattle, WA" },
    { "social-priya", "Priya Raman", "priyaquant", "Quant by day, wheel by night. Backtest everything.", "Austin, TX" },
    { "social-sam", "Sam Okafor", "samthewheel", "Selling puts on companies I would happily own.", "Atlanta, GA" },
    { "social-elena", "Elena Rossi", "elena_r", "Volatility watcher. Mostly SPY and QQQ.", "Boston, MA" },
    { "social-jonas", "Jonas Berg", "jberg", "Long-term investor learning options the careful way.", "Denver, CO" },
};

// One seeded post: its author (an index of authors, or -1 for the demo user), age, text, the tickers
// whose charts it shows, the journal trade it shares (its id in the trading seed, or none) and counts.
// A shared trade is on a ticker that the text names; every "$TICKER" of a text is one the demo market
// lists (a tap opens its company).
struct Seed {
    int author;
    int64_t hoursAgo;
    const char *content;
    // Tickers whose 180-day close charts are added to the post's image addresses when it is
    // viewed; they are never returned as a field of their own.
    std::vector<const char *> charts;
    // A trade id looked up in the trading journal at construction; a null pointer means the post
    // shares no trade.
    const char *trade;
    int64_t likes, comments, shares, views;
};

// Built once on first call and kept for the run. The order of the list fixes the seeded ids: the
// first entry becomes post-1, the next post-2, and so on.
const std::vector<Seed> &seeds()
{
    static const std::vector<Seed> all {
        { 0,
            1,
            "My $SPY iron condor from last week: the price still sits between the short strikes. Holding to 21 DTE. "
            "#ironcondor",
            {},
            "t-spy-iron-condor",
            42,
            6,
            3,
            1250 },
        { 1,
            2,
            "$NVDA into earnings: implied move looks rich again. Playing a call spread instead of naked calls. "
            "#earnings",
            { "NVDA" },
            nullptr,
            87,
            14,
            9,
            4820 },
        { 2,
            3,
            "Backtest of 30-delta short puts on $AAPL since 2019: win rate 81%, worst month -6.2%. This one is live. "
            "Details https://example.com/blog/aapl-puts",
            { "AAPL" },
            "t-aapl-short-put",
            133,
            22,
            31,
            12400 },
        { 3,
            4,
            "Assigned on $KO today. Fine by me, now selling covered calls above my basis. #wheel",
            {},
            nullptr,
            19,
            3,
            0,
            640 },
        { 4,
            5,
            "VIX under 14 while $QQQ makes new highs. Keeping position sizes small. @mayatrades what wing width do you "
            "use here?",
            { "QQQ", "SPY" },
            nullptr,
            56,
            11,
            4,
            2310 },
        { 5,
            6,
            "First credit spread ever on $MSFT. Max loss defined, sleeping well. Thanks @samthewheel for the "
            "walkthrough!",
            {},
            "t-msft-put-spread",
            24,
            5,
            1,
            380 },
        { -1,
            8,
            "Sold a put on $AAPL under support after earnings. Collecting premium while waiting. #income",
            {},
            "t-aapl-short-put",
            12,
            2,
            0,
            210 },
        { 0,
            10,
            "Weekly review: 4 trades closed, 3 winners. The loser was a $TSLA strangle I sized too big. Lesson noted.",
            { "TSLA" },
            nullptr,
            71,
            9,
            5,
            3300 },
        { 1,
            12,
            "$AMD bounced right off the 50-day. Small debit spread, 3 weeks out. #technicals",
            { "AMD" },
            nullptr,
            38,
            4,
            2,
            1720 },
        { 2,
            14,
            "Reminder: probability of profit is not expected value. A 90% trade can still be a bad trade. "
            "#riskmanagement",
            {},
            nullptr,
            204,
            37,
            58,
            18900 },
        { 3,
            16,
            "Puts on $JPM sold about 10% under the price. Banks look steady into the rate decision.",
            { "JPM" },
            nullptr,
            15,
            1,
            0,
            520 },
        { 4,
            18,
            "Term structure flattened this week. Front-month $SPY vol finally catching up with the back months.",
            { "SPY", "QQQ", "IWM", "DIA" },
            nullptr,
            47,
            8,
            6,
            2900 },
        { 5,
            20,
            "Does anyone track assignment risk around ex-dividend dates? Learned about it the hard way on $XOM. "
            "#learning",
            {},
            nullptr,
            9,
            12,
            0,
            430 },
        { 0,
            23,
            "Closed a $SPY put spread at 62% of max profit. No reason to hold gamma into Friday.",
            {},
            nullptr,
            64,
            7,
            3,
            2650 },
        { 1,
            26,
            "Chart of the day: $META grinding higher with shrinking volume. Watching, not chasing.",
            { "META" },
            nullptr,
            52,
            10,
            4,
            3900 },
        { 2,
            30,
            "Published my screening notes for high-IV-rank large caps: https://example.com/notes/iv-rank @elena_r "
            "curious what you think",
            {},
            nullptr,
            88,
            15,
            19,
            6100 },
        { 3,
            34,
            "Wheel update: 11 months in, 14.2% annualised on the cash set aside. Boring is good. #wheel #income",
            {},
            nullptr,
            143,
            26,
            17,
            9800 },
        { 4,
            38,
            "Five charts I watch every morning before the open.",
            { "SPY", "QQQ", "IWM", "TLT", "GLD" },
            nullptr,
            97,
            13,
            22,
            7450 },
        { 5,
            42,
            "Paper traded for three months before going live. Best decision so far. #learning",
            {},
            nullptr,
            31,
            6,
            2,
            890 },
        { 0,
            47,
            "Opened a $MSFT put spread below support. The plan: take it off at half of max profit. #creditspread",
            {},
            "t-msft-put-spread",
            45,
            5,
            1,
            1980 },
        { 1,
            52,
            "Bought $NVDA calls too early last quarter. This time I waited for the post-earnings drift. #earnings",
            {},
            "t-nvda-long-call",
            29,
            4,
            0,
            1430 },
        { 2,
            58,
            "Correlation check: $AAPL and $MSFT moved together 78% of days this year. Diversification is thinner than "
            "it looks.",
            { "AAPL", "MSFT" },
            nullptr,
            76,
            12,
            14,
            5600 },
        { 3,
            64,
            "Selling $PFE puts at the 26 strike. Low premium, but a company I am happy to own.",
            {},
            nullptr,
            11,
            2,
            0,
            470 },
        { 4,
            70,
            "Skew is steep on $IWM. Put spreads are paying well relative to calls. #volatility",
            { "IWM" },
            nullptr,
            39,
            6,
            3,
            2240 },
        { -1,
            76,
            "Trying a short call on $AAPL against shares. Closed early, small win. #coveredcall",
            {},
            "t-aapl-short-call",
            8,
            1,
            0,
            150 },
        { 5,
            82,
            "Question for the group: do you close at 21 DTE or let them ride? @priyaquant @mayatrades",
            {},
            nullptr,
            22,
            19,
            1,
            760 },
        { 0,
            90,
            "Monthly results: +3.1% on the account, 9 of 11 trades profitable. #monthlyreview",
            {},
            nullptr,
            118,
            21,
            9,
            8700 },
        { 1, 98, "$AMZN breakout above the range. Momentum traders are back.", { "AMZN" }, nullptr, 44, 7, 3, 2780 },
        { 2,
            106,
            "A long call on $NVDA with a defined exit is still a plan. A long call without one is a lottery ticket.",
            {},
            "t-nvda-long-call",
            167,
            28,
            41,
            15200 },
        { 3,
            115,
            "Added to my $KO shares for the dividend. Covered calls on them come next. #wheel",
            {},
            "t-ko-shares",
            14,
            2,
            0,
            540 },
        { 4,
            125,
            "Realised vol on $SPY is at 11 while implied sits at 15. Premium sellers have the edge this month.",
            { "SPY" },
            nullptr,
            72,
            9,
            8,
            4100 },
        { 5,
            140,
            "Reading list for new options traders: https://example.com/reading-list #learning",
            {},
            nullptr,
            58,
            8,
            25,
            3200 },
        { 0, 160, "The $SPY strangle expired worthless. Full premium kept.", {}, "t-spy-strangle", 49, 4, 2, 2100 },
        { 2,
            190,
            "Spent the weekend rebuilding my risk dashboard. Vega exposure by expiry was the missing piece.",
            {},
            nullptr,
            93,
            17,
            12,
            6900 },
        { 1,
            230,
            "$GOOGL earnings next week. Implied move 6.1%, last eight quarters averaged 5.4%.",
            { "GOOGL" },
            nullptr,
            61,
            9,
            6,
            3700 },
        { 3, 300, "Hello everyone! Starting to share my wheel trades here. #intro", {}, nullptr, 35, 14, 0, 980 },
    };
    return all;
}

Json authorJson(const Author &author, int64_t startedAt)
{
    // Every author appears to have joined 400 days before the server started, and createdAt equals
    // updatedAt.
    const std::string since = DemoRoutes::isoText(startedAt - 400 * 24 * hour);
    return Json { { "id", author.id },
        { "createdAt", since },
        { "updatedAt", since },
        { "displayName", author.displayName },
        { "photoUrl", nullptr },
        { "username", author.username },
        { "bio", author.bio },
        { "location", author.location },
        { "watchlist", Json::array() },
        { "strategyFilters", Json::object() } };
}

// The author's place in `authors`, or nothing for anyone else.
std::optional<size_t> authorIndex(const std::string &userId)
{
    const auto found
        = std::find_if(std::begin(authors), std::end(authors), [&](const Author &a) { return userId == a.id; });
    // Turns the iterator into an index, so the first author gives 0. An id that is not an author,
    // including "demo-user", gives nothing.
    return found == std::end(authors) ? std::nullopt : std::optional(size_t(found - std::begin(authors)));
}

// A journal trade as its author shares it: owned by the author (the demo user's own keeps its journal
// id; an author's copy gets an id of its own) and public.
Json sharedBy(Json trade, const std::string &userId, const std::string &displayName)
{
    // Several seeds can share one journal trade, so each author's copy gets a suffix to keep ids
    // apart: "t-aapl-short-put" shared by "social-priya" becomes "t-aapl-short-put-social-priya".
    // The demo user's copy keeps the journal id.
    if (userId != "demo-user")
        trade["id"] = trade.at("id").get<std::string>() + "-" + userId;
    trade["userId"] = userId;
    trade["userName"] = displayName;
    trade["privacy"] = "PUBLIC";
    return trade;
}

// The whole feed of the run: seeded posts, the ones written since, likes and follows. Every handler
// runs as a serial route, so nothing here is touched by two at once.
class DemoSocial
{
public:
    // Takes shared ownership of the accounts, because the routes registered later keep reading
    // users through it for the life of the server.
    DemoSocial(std::shared_ptr<DemoAccounts> accounts, const Json &journalSeed)
        : m_accounts(std::move(accounts))
        , m_startedAt(DemoRoutes::now())
    {
        // Authors must be in the accounts before the seeds are built, because each shared trade
        // takes its author's display name from there.
        for (const Author &author : authors)
            m_accounts->addUser(authorJson(author, m_startedAt));
        // The journal's trades, as posts share them.
        DemoJournal journal(journalSeed);
        // The seeds are listed by increasing age, so appending them in order leaves m_posts newest
        // first.
        for (const Seed &seed : seeds()) {
            // A negative author index stands for the demo user.
            const std::string userId = seed.author < 0 ? "demo-user" : authors[seed.author].id;
            const std::string when = DemoRoutes::isoText(m_startedAt - seed.hoursAgo * hour);
            // The size before the push gives the ids 1, 2, 3 in seed order.
            Json post { { "id", "post-" + std::to_string(m_posts.size() + 1) },
                { "createdAt", when },
                { "updatedAt", when },
                { "userId", userId },
                { "content", seed.content } };
            Json charts = Json::array();
            for (const char *ticker : seed.charts)
                charts.push_back(ticker);
            post["charts"] = std::move(charts);
            if (seed.trade) {
                // A null result stops construction with a logic_error naming the missing trade id.
                const Json *trade = journal.trade("social", seed.trade, m_startedAt);
                if (!trade)
                    throw std::logic_error(std::string("The trading seed has no trade ") + seed.trade);
                const Json *author = m_accounts->user(userId);
                // The display name comes from the account, so the shared trade shows the same name
                // as the author's profile.
                post["trade"] = sharedBy(*trade, userId, author->at("displayName").get<std::string>());
                // Read back from the copy, so the post's sharedTradeId carries the per-author
                // suffix.
                post["sharedTradeId"] = post["trade"]["id"];
            }
            // The seeded counts are the starting values that later likes change.
            post["likesCount"] = seed.likes;
            post["commentsCount"] = seed.comments;
            post["sharesCount"] = seed.shares;
            post["viewsCount"] = seed.views;
            m_posts.push_back(std::move(post));
        }
        // The demo user follows half of the authors.
        for (size_t i = 0; i < std::size(authors); i += 2)
            m_follows.insert({ "demo-user", authors[i].id });
    }

    std::optional<std::string> caller(const Request &request) const
    {
        // The accounts map the Authorization header to a user id; nothing means the request is not
        // signed in.
        return m_accounts->userIdOf(request.header("Authorization"));
    }

    // Newest first; with `authorId`, that author's posts only.
    Json page(const Request &request, const std::string &viewer, const std::string &authorId = {}) const
    {
        // A missing or unparsable offset comes out as 0 from toUInt.
        const size_t offset = request.query.queryItemValue(QStringLiteral("offset")).toUInt();
        // Capped at 100 whatever the query asks, so limit=500 gives 100.
        const size_t limit = std::min(DemoRoutes::limit(request, pageLimit), size_t(100));
        Json items = Json::array();
        size_t seen = 0;
        for (const Json &post : m_posts) {
            if (!authorId.empty() && post.at("userId") != authorId)
                continue;
            // seen counts only posts that pass the author filter, so the offset skips within that
            // author's posts. Offset 20 with limit 20 returns matches 21 to 40. The loop still
            // walks the whole list after the page fills.
            if (seen++ >= offset && items.size() < limit)
                items.push_back(view(post, viewer, request));
        }
        return items;
    }

    Json *post(const std::string &id)
    {
        // A linear search by id. It returns a pointer into m_posts, which stays valid only until
        // create or remove changes the vector.
        const auto it
            = std::find_if(m_posts.begin(), m_posts.end(), [&](const Json &post) { return post.at("id") == id; });
        return it == m_posts.end() ? nullptr : &*it;
    }

    Json create(const std::string &userId, std::string content, const Json &imageUrls)
    {
        const std::string now = DemoRoutes::isoText(DemoRoutes::now());
        // Written posts get UUID ids so they cannot clash with the seeded post-N ids. An imageUrls
        // value that is not an array is stored as an empty array.
        Json post { { "id", "post-" + QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString() },
            { "createdAt", now },
            { "updatedAt", now },
            { "userId", userId },
            { "content", std::move(content) },
            { "imageUrls", imageUrls.is_array() ? imageUrls : Json::array() },
            { "charts", Json::array() },
            { "likesCount", 0 },
            { "commentsCount", 0 },
            { "sharesCount", 0 },
            { "viewsCount", 0 } };
        // Inserted at the front to keep the newest-first order that page relies on.
        m_posts.insert(m_posts.begin(), post);
        return post;
    }

    void remove(const std::string &id)
    {
        std::erase_if(m_posts, [&](const Json &post) { return post.at("id") == id; });
        // Drops the likes of the removed post so the like set keeps no pairs for posts that no
        // longer exist; follows are untouched.
        std::erase_if(m_likes, [&](const auto &like) { return like.second == id; });
    }

    void setLiked(const std::string &userId, Json &post, bool liked)
    {
        const std::pair key { userId, post.at("id").get<std::string>() };
        // Liking twice, or unliking a post never liked, does nothing. likesCount moves only on a
        // real change.
        if (liked == m_likes.contains(key))
            return;
        liked ? void(m_likes.insert(key)) : void(m_likes.erase(key));
        // The seeded counts are the base, so liking a post seeded with 42 likes shows 43.
        post["likesCount"] = post.at("likesCount").get<int64_t>() + (liked ? 1 : -1);
    }

    // A post as the viewer sees it: the author's profile, the viewer's like and the images' addresses.
    Json view(const Json &post, const std::string &viewer, const Request &request) const
    {
        // Works on a copy, so the stored post keeps its charts while the reply gets image
        // addresses in their place.
        Json shown = post;
        shown.erase("charts");
        Json images = post.value("imageUrls", Json::array());
        for (const Json &ticker : post.at("charts"))
            images.push_back(DemoRoutes::apiBase(request) + "/social/images/" + ticker.get<std::string>() + ".png");
        shown["imageUrls"] = std::move(images);
        // Looked up per viewer, so the same post shows isLikedByUser differently to each user.
        shown["isLikedByUser"] = m_likes.contains({ viewer, post.at("id").get<std::string>() });
        // A post whose author the accounts do not know is shown without a user field.
        if (const std::optional<Json> author = profile(post.at("userId").get<std::string>(), viewer, request))
            shown["user"] = *author;
        return shown;
    }

    // A user with the counts of the run, whether the viewer follows them and, for the feed's authors,
    // their picture on this server.
    std::optional<Json> profile(const std::string &userId, const std::string &viewer, const Request &request) const
    {
        // Returns nothing for ids the accounts do not know; the routes turn that into a 404.
        const Json *user = m_accounts->user(userId);
        if (!user)
            return std::nullopt;
        Json shown = *user;
        // Only the feed's authors get a picture address on this server; other users keep photoUrl
        // as the accounts store it.
        if (authorIndex(userId))
            shown["photoUrl"] = DemoRoutes::apiBase(request) + "/social/avatars/" + userId + ".png";
        int64_t followers = 0, following = 0, posts = 0;
        // The counts scan every follow and every post on each call, so they always reflect the
        // run's current state.
        for (const auto &[from, to] : m_follows) {
            followers += to == userId;
            following += from == userId;
        }
        for (const Json &post : m_posts)
            posts += post.at("userId") == userId;
        // Authors get extra followers from the length of their id: "social-maya" has 11
        // characters, giving 40 + 17 × 11 = 227 plus their real followers. The demo user shows
        // real followers only.
        shown["followersCount"] = followers + (userId == "demo-user" ? 0 : 40 + 17 * int64_t(userId.size()));
        shown["followingCount"] = following;
        shown["postsCount"] = posts;
        // Seen from the viewer's side: true when the pair (viewer, userId) is in the follow set.
        shown["isFollowing"] = m_follows.contains({ viewer, userId });
        return shown;
    }

    std::vector<std::string> userIds() const
    {
        // The ids come only from this fixed list, the demo user first and then the authors in
        // array order. Search and suggestions therefore cover at most these seven users.
        std::vector<std::string> ids { "demo-user" };
        for (const Author &author : authors)
            ids.push_back(author.id);
        return ids;
    }

    // Handed out as a mutable reference; the follow routes insert and erase through it directly.
    std::set<std::pair<std::string, std::string>> &follows() { return m_follows; }

private:
    std::shared_ptr<DemoAccounts> m_accounts;
    int64_t m_startedAt;
    std::vector<Json> m_posts; // newest first
    std::set<std::pair<std::string, std::string>> m_likes; // user id, post id
    std::set<std::pair<std::string, std::string>> m_follows; // follower id, followed id
};

using Social = std::shared_ptr<DemoSocial>;

// A route that acts for the signed-in user.
void socialRoute(DemoServer &server,
    const QByteArray &method,
    const QString &pattern,
    const Social &social,
    std::function<Reply(const Request &, const std::string &viewer)> handler)
{
    // Registers the handler as a serial route, which the DemoSocial comment relies on to keep
    // handlers off the shared state at once. The viewer is resolved first, and a request without a
    // known user never reaches the handler.
    server.serialRoute(method, pattern, [social, handler = std::move(handler)](const Request &request) {
        const auto viewer = social->caller(request);
        return viewer ? handler(request, *viewer) : Reply::unauthorized();
    });
}

// Reads a path parameter; an absent name gives an empty string.
std::string param(const Request &request, const char *name)
{
    return request.params.value(QString::fromLatin1(name)).toStdString();
}

void addPostRoutes(DemoServer &server, const Social &social)
{
    socialRoute(server,
        "GET",
        QStringLiteral("/social/feed"),
        social,
        [social](
            const Request &request, const std::string &viewer) { return Reply::data(social->page(request, viewer)); });
    socialRoute(server,
        "GET",
        QStringLiteral("/social/users/:userId/posts"),
        social,
        [social](const Request &request, const std::string &viewer) {
            const std::string userId = param(request, "userId");
            // The profile lookup doubles as an existence check, so an unknown user id answers 404
            // rather than an empty page.
            if (!social->profile(userId, viewer, request))
                return Reply::error(404, "NOT_FOUND", "User not found");
            return Reply::data(social->page(request, viewer, userId));
        });
    socialRoute(server,
        "POST",
        QStringLiteral("/social/posts"),
        social,
        [social](const Request &request, const std::string &viewer) {
            const Json body = request.json();
            const Json content = body.is_object() ? body.value("content", Json()) : Json();
            // The body must be an object whose content is a string that is not only whitespace. A
            // missing or non-string content gets the same 400 as blank text.
            if (!content.is_string() || QString::fromStdString(content.get<std::string>()).trimmed().isEmpty())
                return Reply::error(400, "VALIDATION_ERROR", "A post needs some text");
            // The length check is on the untrimmed text, so surrounding spaces count toward the
            // 500.
            if (QString::fromStdString(content.get<std::string>()).size() > contentLimit)
                return Reply::error(400, "VALIDATION_ERROR", "A post holds at most 500 characters");
            // imageUrls is passed as given; create keeps it only when it is an array.
            const Json created = social->create(viewer, content.get<std::string>(), body.value("imageUrls", Json()));
            // Wraps the created post in a further data object inside the reply, unlike the feed,
            // which replies with the array itself.
            return Reply::data({ { "data", social->view(created, viewer, request) } });
        });
    socialRoute(server,
        "DELETE",
        QStringLiteral("/social/posts/:postId"),
        social,
        [social](const Request &request, const std::string &viewer) {
            const std::string id = param(request, "postId");
            const Json *post = social->post(id);
            if (!post)
                return Reply::error(404, "NOT_FOUND", "Post not found");
            // Only the author may delete. The check reads the post before remove, which erases it
            // and invalidates the pointer.
            if (post->at("userId") != viewer)
                return Reply::error(403, "FORBIDDEN", "Only the author can delete a post");
            social->remove(id);
            return Reply::data({ { "data", { { "id", id }, { "deleted", true } } } });
        });
    // One handler serves both verbs on the same path: POST likes and DELETE unlikes.
    for (const bool liked : { true, false }) {
        socialRoute(server,
            liked ? "POST" : "DELETE",
            QStringLiteral("/social/posts/:postId/like"),
            social,
            [social, liked](const Request &request, const std::string &viewer) {
                Json *post = social->post(param(request, "postId"));
                if (!post)
                    return Reply::error(404, "NOT_FOUND", "Post not found");
                // Changes the post in place through the pointer, so the reply shows the new count
                // and the viewer's like.
                social->setLiked(viewer, *post, liked);
                return Reply::data({ { "data", social->view(*post, viewer, request) } });
            });
    }
    server.route("GET", QStringLiteral("/social/images/:name"), [](const Request &request) {
        const QString name = request.params.value(QStringLiteral("name"));
        // Only names ending in ".png" are looked at: "NVDA.png" gives the ticker NVDA, and
        // anything else answers 404.
        const std::string ticker
            = name.endsWith(QStringLiteral(".png")) ? name.chopped(4).toStdString() : std::string();
        const int64_t today = DemoRoutes::now() / (24 * hour);
        // The chart covers the 180 days up to today.
        const std::optional<Json> candles
            = ticker.empty() ? std::nullopt : MarketData::candles(ticker, today - 180, today);
        // An unknown ticker and one with no candles in the window get the same 404.
        if (!candles || candles->empty())
            return Reply::error(404, "NOT_FOUND", "No such image");
        std::vector<double> closes;
        for (const Json &candle : *candles)
            closes.push_back(candle.at("close").get<double>());
        // The closes are drawn in candle order into a 640 by 360 PNG.
        return Reply::bytes(chartPng(closes, 640, 360), "image/png");
    });
    // "/social/avatars/social-maya.png": the picture of each of the feed's authors (their "photoUrl").
    server.route("GET", QStringLiteral("/social/avatars/:name"), [](const Request &request) {
        const QString name = request.params.value(QStringLiteral("name"));
        const std::string userId
            = name.endsWith(QStringLiteral(".png")) ? name.chopped(4).toStdString() : std::string();
        // Only the feed's authors have avatars; the demo user and unknown names answer 404.
        const std::optional<size_t> author = authorIndex(userId);
        if (!author)
            return Reply::error(404, "NOT_FOUND", "No such image");
        // Hues spread evenly over the authors, so no two look alike.
        const int hue = 20 + int(*author * 360 / std::size(authors));
        // With six authors, index 3 gives hue 20 + 3 × 360 / 6 = 200.
        return Reply::bytes(avatarPng(QString::fromStdString(userId), hue), "image/png");
    });
}

void addPeopleRoutes(DemoServer &server, const Social &social)
{
    // A user's profile with the counts of the run; registered after the fixed "/users/..." paths of the
    // accounts, which it would otherwise match.
    socialRoute(server,
        "GET",
        QStringLiteral("/users/:userId"),
        social,
        [social](const Request &request, const std::string &viewer) {
            const std::optional<Json> user = social->profile(param(request, "userId"), viewer, request);
            return user ? Reply::data(*user) : Reply::error(404, "NOT_FOUND", "User not found");
        });
    for (const bool follow : { true, false }) {
        socialRoute(server,
            follow ? "POST" : "DELETE",
            QStringLiteral("/social/follow/:userId"),
            social,
            [social, follow](const Request &request, const std::string &viewer) {
                // The follow and unfollow handlers share this body, so both run the same checks
                // before they differ.
                const std::string userId = param(request, "userId");
                // Unknown ids answer 404 before the self-follow check is reached.
                if (!social->profile(userId, viewer, request))
                    return Reply::error(404, "NOT_FOUND", "User not found");
                if (userId == viewer)
                    return Reply::error(400, "VALIDATION_ERROR", "You cannot follow yourself");
                if (!follow) {
                    // Unfollowing someone not followed still succeeds, because erasing a missing
                    // pair does nothing.
                    social->follows().erase({ viewer, userId });
                    return Reply::data({ { "data", { { "followingId", userId }, { "following", false } } } });
                }
                // Following twice leaves one pair in the set. The reply is built fresh each time,
                // with the current time as createdAt.
                social->follows().insert({ viewer, userId });
                return Reply::data({ { "data",
                    { { "id", "follow-" + viewer + "-" + userId },
                        { "followerId", viewer },
                        { "followingId", userId },
                        { "createdAt", DemoRoutes::isoText(DemoRoutes::now()) } } } });
            });
    }
    socialRoute(server,
        "GET",
        QStringLiteral("/social/users/search"),
        social,
        [social](const Request &request, const std::string &viewer) {
            // The search text is fully decoded and trimmed. An empty query matches no one, as the
            // test below requires.
            const QString query = request.query.queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded).trimmed();
            const size_t offset = request.query.queryItemValue(QStringLiteral("offset")).toUInt();
            const size_t limit = DemoRoutes::limit(request, pageLimit);
            Json users = Json::array();
            size_t seen = 0;
            for (const std::string &id : social->userIds()) {
                // Each listed id is turned into the profile the reply would show, and the match is
                // made on that profile's fields.
                const Json user = *social->profile(id, viewer, request);
                // A field matches when it is a string containing the query in any case, so "MAYA"
                // finds the username "mayatrades".
                const auto has = [&](const char *key) {
                    return user.value(key, Json()).is_string()
                        && QString::fromStdString(user.at(key).get<std::string>()).contains(query, Qt::CaseInsensitive);
                };
                // The caller is left out. Because && short-circuits, seen grows only for users
                // that pass the earlier tests, so the offset skips matching users only.
                if (id != viewer && !query.isEmpty() && (has("displayName") || has("username")) && seen++ >= offset
                    && users.size() < limit)
                    users.push_back(user);
            }
            return Reply::data({ { "data", std::move(users) } });
        });
    socialRoute(server,
        "GET",
        QStringLiteral("/social/suggestions"),
        social,
        [social](const Request &request, const std::string &viewer) {
            Json users = Json::array();
            for (const std::string &id : social->userIds()) {
                Json user = *social->profile(id, viewer, request);
                // Suggestions are the listed users the viewer does not follow, other than the
                // viewer. At the start the demo user follows authors 0, 2 and 4, so it sees
                // authors 1, 3 and 5.
                if (id != viewer && !user.at("isFollowing").get<bool>())
                    users.push_back(std::move(user));
            }
            return Reply::data({ { "data", std::move(users) } });
        });
}
} // namespace

void addSocialRoutes(DemoServer &server, std::shared_ptr<DemoAccounts> accounts)
{
    // Reads the trading journal fixture here and hands it to the constructor, which resolves every
    // seeded trade against it before any route is added.
    const auto social
        = std::make_shared<DemoSocial>(std::move(accounts), server.fixture(QStringLiteral("trading_journal.json")));
    // Post routes go in before people routes. In addAllRoutes this runs after addAccountRoutes,
    // which the ordering note on "/users/:userId" depends on.
    addPostRoutes(server, social);
    addPeopleRoutes(server, social);
}
