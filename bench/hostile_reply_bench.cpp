// Every reader of a server reply, driven through the real client by a server on a thread of its own with
// the largest and most broken replies a server could send: replies of 20 MB and 60 MB made of realistic
// items (taken from the demo server), the same items sent without a length (chunked: 20 MiB within the
// size limit, 40 MiB beyond it), 200,000 unreadable items, and replies that the server cuts off (at a chunk's
// end after 2 MiB of 64 KiB chunks, at 2 MiB of an announced length, and at a chunk's end after 3 KiB of
// 1 KiB chunks, chunk by chunk or in one write with the close), whose four attempts run without the waits
// between them. Per case it prints the longest stretch of
// the calling (UI) thread seen by a 1 ms timer while the reply is fetched and read, that thread's own work
// within one stretch, the time to drop the records handed over, the peak resident memory and what the
// reader answered. The 60 MB replies also run with the size limit raised to 64 MiB, so that the reading of
// a reply that large shows beside its refusal. Run: hostile_reply_bench [--benchmark_filter=feed]
#include "app/core/process_heap.h"
#include "app/features/options/services/options_service.h"
#include "app/features/options/services/search_results_service.h"
#include "app/services/ai/ai_service.h"
#include "app/services/analysis/analysis_service.h"
#include "app/services/company/company_service.h"
#include "app/services/company/financial_service.h"
#include "app/services/market/market_data_service.h"
#include "app/services/social/social_service.h"
#include "app/services/trading/trading_service.h"
#include "app/strategies/shared/strategy_catalogue.h"
#include "app/utils/crash_reporter.h"
#include "app/utils/number_format.h"
#include "bench/demo_server_thread.h"
#include "bench/demo_sign_in.h"
#include "bench/process_memory.h"
#include "bench/stall_probe.h"
#include "bench/test_server_thread.h"
#include "support/await_task.h"
#include "support/console_capture.h"
#include "support/memory_secure_store.h"
#include "support/scoped_environment_variable.h"
#include "support/test_environment.h"
#include "tools/demo_server/routes/route_helpers.h"
#include "tools/market_data/correlation_data.h"
#include "tools/option_chains/option_chain_generator.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace
{
using Reply = TestServer::Reply;
constexpr qsizetype MB = 1000 * 1000;
constexpr int unreadableItems = 200'000;

// A JSON list text of `item` repeated until the text holds at least `bytes`.
QByteArray repeatedList(const Json &item, qsizetype bytes)
{
    const QByteArray one = QByteArray::fromStdString(item.dump());
    QByteArray list = "[";
    list.reserve(bytes + one.size() + 2);
    while (list.size() < bytes) {
        if (list.size() > 1)
            list += ',';
        list += one;
    }
    return list + "]";
}
QByteArray unreadableList()
{
    return repeatedList(Json(17), 3 * unreadableItems - 1);
}

QByteArray envelope(const QByteArray &data)
{
    return R"({"success":true,"data":)" + data + "}";
}
// The data {"data": list, ...} of a wrapped payload, its other members as the sample had them.
QByteArray wrapped(const Json &sample, const QByteArray &list)
{
    Json others = sample;
    others.erase("data");
    QByteArray text = QByteArray::fromStdString(others.dump());
    text.chop(1);
    return envelope(text + (others.empty() ? "" : ",") + R"("data":)" + list + "}");
}

Reply jsonReply(QByteArray body)
{
    return Reply::text(200, std::move(body), "application/json; charset=utf-8");
}

// A server streaming what it writes: 16 KiB a chunk (Node's stream buffer).
constexpr qsizetype streamChunkBytes = 16 * 1024;
constexpr qsizetype KiB = 1024;
constexpr qsizetype MiB = 1024 * 1024;

// How big a case's reply is: a size in bytes, or the unreadable items; with a length or chunked; whole or
// cut off.
struct Size {
    const char *name;
    qsizetype bytes; // 0: 200,000 unreadable items
    bool raisedLimit = false;
    qsizetype chunkBytes = 0; // sent without a length, in chunks of this size
    qsizetype cutAfter = -1; // the connection closes after this many bytes of the body
    bool oneWrite = false; // the reply in one write, the close right after it
};
const Size sizes[] = { { "20MB", 20 * MB },
    { "60MB", 60 * MB },
    { "60MB/limit64MiB", 60 * MB, true },
    { "20MiB/chunked", 20 * MiB, false, streamChunkBytes },
    { "40MiB/chunked", 40 * MiB, false, streamChunkBytes },
    { "unreadable", 0 },
    { "4MiB/cut2MiB/chunked", 4 * MiB, false, 64 * KiB, 2 * MiB },
    { "4MiB/cut2MiB/length", 4 * MiB, false, 0, 2 * MiB },
    { "8KiB/cut3KiB/chunked", 8 * KiB, false, KiB, 3 * KiB },
    { "8KiB/cut3KiB/chunked/oneWrite", 8 * KiB, false, KiB, 3 * KiB, true } };

// One reader: where its reply comes from, what the reply is for a size, and the call, whose answer is
// described and then dropped.
struct Reader {
    QByteArray method;
    QString path; // below the service's prefix
    QString prefix; // the service's prefix: the REST server, the correlation or the AI chat service
    const char *setting; // the environment setting that points the app at the server
    std::function<Reply(const Size &)> reply;
    std::function<QCoro::Task<std::shared_ptr<void>>()> call;
    std::function<std::string(const std::shared_ptr<void> &)> describe;
};

template <typename T> QCoro::Task<std::shared_ptr<void>> held(QCoro::Task<T> task)
{
    co_return std::make_shared<T>(co_await std::move(task));
}

template <typename T> std::function<std::string(const std::shared_ptr<void> &)> counted(const char *what)
{
    return [what](const std::shared_ptr<void> &result) {
        return std::to_string(static_cast<const T *>(result.get())->size()) + " " + what;
    };
}

// The demo server's answers, from which the large replies are made.
struct Samples {
    Json post, user, users, insider, ratios, executive, company, trades, candle, chain;
    Json betas;
};

Json sampleData(const QString &path, std::optional<Json> query = std::nullopt)
{
    return awaitTask(ApiClient::instance().get(
        path, [](const Json &data) { return data; }, std::move(query)));
}

Samples takeSamples()
{
    Samples samples;
    samples.post = sampleData(QStringLiteral("/social/feed"), Json { { "limit", 20 }, { "offset", 0 } }).at(0);
    samples.users = sampleData(QStringLiteral("/social/users/search"), Json { { "q", "a" } });
    samples.user = samples.users.at("data").at(0);
    samples.insider = sampleData(QStringLiteral("/analysis/AAPL/insider-trading")).at(0);
    samples.ratios = sampleData(QStringLiteral("/financial/AAPL/ratios")).at(0);
    samples.executive = sampleData(QStringLiteral("/companies/AAPL/executives")).at(0);
    samples.company = sampleData(QStringLiteral("/companies"), Json { { "limit", 5000 } }).at(0);
    samples.trades = sampleData(QStringLiteral("/trades"));
    samples.candle = sampleData(QStringLiteral("/market/AAPL/candles")).at(0);
    samples.betas = *MarketData::correlations("AAPL", "MSFT", "close_default", 70, DemoRoutes::now());
    return samples;
}

// A chain of the generator's twenty expirations whose every side holds `strikes` strikes, a cent apart.
QByteArray chainOfStrikes(int strikes)
{
    const Json generated = OptionChainGenerator::generate({ .ticker = "HUGE", .nowSeconds = DemoRoutes::now() });
    Json chain = Json::object();
    for (const auto &[expiration, sides] : generated.items()) {
        for (const auto &[side, byStrike] : sides.items()) {
            const Json option = byStrike.begin().value().at(0);
            Json &target = chain[expiration][side];
            for (int i = 0; i < strikes; ++i) {
                Json quote = option;
                const double strike = 100.0 + i * 0.01;
                quote["strike"] = strike;
                quote["optionId"] = "HUGE" + expiration + side + std::to_string(i);
                target[NumberFormat::shortest(strike)] = Json::array({ std::move(quote) });
            }
        }
    }
    return envelope(QByteArray::fromStdString(chain.dump()));
}

// A chain reply of about `bytes`: as many strikes per side as it takes.
QByteArray chainOfSize(qsizetype bytes)
{
    const qsizetype perStrike = chainOfStrikes(10).size() / 10;
    return chainOfStrikes(int(bytes / perStrike));
}

// A streamed chat answer of `bytes` in pieces of 16 KB, a euro sign split across every piece boundary.
Reply streamedText(qsizetype bytes)
{
    const QByteArray euro = "\xE2\x82\xAC";
    QByteArray text;
    while (text.size() < 16 * 1024 - 8)
        text += "Plenty of words " + euro;
    QList<QByteArray> chunks;
    for (qsizetype sent = 0; sent < bytes; sent += text.size())
        chunks.append(text.mid(1) + text.first(1));
    return Reply::chunked(200, chunks, std::chrono::milliseconds(0));
}

std::map<std::string, Reader> readers(const Samples &s)
{
    const QString api = QStringLiteral("/api/v2");
    const auto listOf = [](Json item) {
        return [item](const Size &size) {
            return jsonReply(envelope(size.bytes ? repeatedList(item, size.bytes) : unreadableList()));
        };
    };
    std::map<std::string, Reader> all;
    all["feed"] = { "GET",
        "/social/feed",
        api,
        "ORVANTIS_API_BASE_URL",
        listOf(s.post),
        [] { return held(SocialService().getFeed(0)); },
        counted<QList<UserPost>>("posts") };
    all["userSearch"] = { "GET",
        "/social/users/search",
        api,
        "ORVANTIS_API_BASE_URL",
        [s](const Size &size) {
            return jsonReply(wrapped(s.users, size.bytes ? repeatedList(s.user, size.bytes) : unreadableList()));
        },
        [] { return held(SocialService().searchUsers(QStringLiteral("a"), 0)); },
        counted<QList<User>>("users") };
    all["insiderTrades"] = { "GET",
        "/analysis/HUGE/insider-trading",
        api,
        "ORVANTIS_API_BASE_URL",
        listOf(s.insider),
        [] { return held(AnalysisService().getInsiderTrading(QStringLiteral("HUGE"))); },
        counted<std::vector<InsiderTrading>>("trades") };
    all["ratios"] = { "GET",
        "/financial/HUGE/ratios",
        api,
        "ORVANTIS_API_BASE_URL",
        listOf(s.ratios),
        [] { return held(FinancialService().getFinancialRatios(QStringLiteral("HUGE"))); },
        counted<std::vector<FinancialRatios>>("periods") };
    all["executives"] = { "GET",
        "/companies/HUGE/executives",
        api,
        "ORVANTIS_API_BASE_URL",
        listOf(s.executive),
        [] { return held(CompanyService::instance().getExecutives(QStringLiteral("HUGE"))); },
        counted<std::vector<Executive>>("executives") };
    all["companies"] = { "GET",
        "/companies",
        api,
        "ORVANTIS_API_BASE_URL",
        listOf(s.company),
        [] { return held(CompanyService::instance().getAllCompanies()); },
        counted<std::vector<Company>>("companies") };
    all["trades"] = { "GET",
        "/trades",
        api,
        "ORVANTIS_API_BASE_URL",
        [s](const Size &size) {
            const Json trade = s.trades.at("data").at(0);
            return jsonReply(wrapped(s.trades, size.bytes ? repeatedList(trade, size.bytes) : unreadableList()));
        },
        [] { return held(TradingService().getUserTrades()); },
        counted<std::vector<Trade>>("trades") };
    all["candles"] = { "GET",
        "/market/HUGE/candles",
        api,
        "ORVANTIS_API_BASE_URL",
        listOf(s.candle),
        [] { return held(MarketDataService().getCandles(QStringLiteral("HUGE"), std::nullopt, std::nullopt)); },
        counted<std::vector<Candle>>("candles") };
    all["correlation"] = { "POST",
        "/get_correlation",
        QStringLiteral("/correlation"),
        "ORVANTIS_CORRELATION_BASE_URL",
        [s](const Size &size) {
            const QByteArray list = size.bytes ? repeatedList(s.betas.at(0), size.bytes) : unreadableList();
            return jsonReply(R"({"ticker":"AAPL","second_ticker":"MSFT","betas":)" + list + "}");
        },
        [] {
            return held(AnalysisService().getCorrelationData(
                QStringLiteral("MSFT"), QStringLiteral("close_default"), QStringLiteral("AAPL")));
        },
        counted<std::vector<Correlation>>("matches") };
    all["optionChain"] = { "GET",
        "/options/chains/HUGE",
        api,
        "ORVANTIS_API_BASE_URL",
        [](const Size &size) {
            return jsonReply(
                size.bytes ? chainOfSize(size.bytes) : envelope(R"({"1900000000":{"call":)" + unreadableList() + "}}"));
        },
        [] { return held(OptionsService().getOptionChain(QStringLiteral("HUGE"))); },
        [](const std::shared_ptr<void> &result) {
            const auto &chain = *static_cast<const std::shared_ptr<OptionChain> *>(result.get());
            return std::to_string(chain ? chain->expirations().size() : 0) + " expirations";
        } };
    all["chat"] = { "POST",
        "/ai/chat",
        api, // the scripted server answers below its one prefix
        "ORVANTIS_AI_CHAT_BASE_URL",
        [](const Size &size) {
            return size.bytes ? streamedText(size.bytes) : Reply::chunked(200, { QByteArray(3, '\xC3') }, {});
        },
        [] {
            const Json conversation = Json::array({ { { "role", "user" }, { "content", "Tell me everything" } } });
            return held(AIService(std::chrono::seconds(60)).sendChatMessage(QStringLiteral("t"), conversation));
        },
        [](const std::shared_ptr<void> &result) {
            return std::to_string(static_cast<const QString *>(result.get())->size()) + " characters";
        } };
    return all;
}

// The strike search of a chain of 40,000 strikes: a company's search with every kind.
QCoro::Task<std::shared_ptr<void>> searchLargeChain()
{
    QStringList kinds;
    for (const std::unique_ptr<Strategy> &strategy : StrategyCatalogue::getAllStrategies())
        kinds.append(strategy->id().value_or(QString()));
    Company company = Company::fromJson(Json { { "ticker", "HUGE" }, { "name", "HUGE" } });
    return held(SearchResultsService::instance().searchTradesForCompany(company, {}, kinds, nullptr));
}

struct Bench {
    TestEnvironment environment;
    std::optional<Samples> samples;
    TestServerThread server { QString() }; // one server for every service: routes carry their prefix
};

Bench &bench()
{
    static Bench *made = [] {
        auto *b = new Bench;
        DemoServerThread demo;
        ScopedEnvironmentVariable baseUrl("ORVANTIS_API_BASE_URL", demo.baseUrl());
        if (signInDemoUser())
            b->samples = takeSamples();
        return b;
    }();
    return *made;
}

void measure(benchmark::State &state, const std::string &name, const Reader &reader, const std::optional<Size> &size)
{
    Bench &b = bench();
    if (!b.samples) {
        state.SkipWithError("the demo server gave no samples");
        return;
    }
    Reply reply = reader.reply(size.value_or(Size { "", 0 }));
    if (size && size->chunkBytes > 0 && reply.chunks.isEmpty()) // the chat's answer is chunked already
        reply.inChunks(size->chunkBytes);
    if (size && size->cutAfter >= 0)
        reply.cutOff(size->cutAfter);
    if (size && size->oneWrite)
        reply.inOneWrite();
    b.server.on(reader.method, reader.prefix + reader.path, reply);
    QUrl base(b.server.baseUrl());
    base.setPath(reader.prefix);
    ScopedEnvironmentVariable pointed(reader.setting, base.toString().toUtf8());
    ScopedEnvironmentVariable pointedApi(
        "ORVANTIS_API_BASE_URL", (base.toString(QUrl::RemovePath) + "/api/v2").toUtf8());
    std::optional<ScopedEnvironmentVariable> limit;
    if (size && size->raisedLimit)
        limit.emplace("ORVANTIS_MAX_RESPONSE_BYTES", QByteArray::number(64LL * 1024 * 1024));
    // A cut reply's attempts follow one another at once: the figure is the time the attempts took.
    const ApiClient::Timing timing = ApiClient::instance().timing();
    if (size && size->cutAfter >= 0)
        ApiClient::instance().setTiming(
            { timing.responseLimit, [](std::chrono::milliseconds) -> QCoro::Task<void> { co_return; } });
    for (auto _ : state) {
        ConsoleCapture console; // the log's lines are kept, as a terminal would show them
        CrashReporter::instance().clearReports();
        ProcessMemory::resetPeak();
        std::string answer;
        std::shared_ptr<void> result;
        std::optional<StallProbe> probe;
        probe.emplace();
        QElapsedTimer run;
        run.start();
        try {
            result = awaitTask(reader.call(), std::chrono::minutes(3));
            answer = reader.describe(result);
        } catch (const std::exception &error) {
            answer = std::string("failed: ") + error.what();
        }
        const double longest = probe->longestMs(), busy = probe->longestBusyMs();
        probe.reset();
        const double runMs = double(run.nsecsElapsed()) / 1e6;
        QElapsedTimer drop;
        drop.start();
        result.reset();
        const double dropMs = double(drop.nsecsElapsed()) / 1e6;
        std::printf("%-14s %-16s longest UI-thread stretch %7.1f ms (own work %7.1f ms), dropped in %6.1f ms, "
                    "%6.0f ms in all, peak %5.0f MB, %lld log lines, %zu crash reports: %s\n",
            name.c_str(),
            size ? size->name : "40000 strikes",
            longest,
            busy,
            dropMs,
            runMs,
            ProcessMemory::now().peakMb,
            static_cast<long long>(console.lines().size()),
            CrashReporter::instance().reports().size(),
            answer.substr(0, 120).c_str());
        std::fflush(stdout);
        state.counters["longest_ui_stretch_ms"] = longest;
        state.counters["longest_ui_busy_ms"] = busy;
        state.counters["drop_ms"] = dropMs;
        state.counters["peak_mb"] = ProcessMemory::now().peakMb;
    }
    ApiClient::instance().setTiming(timing);
}

void registerAll()
{
    static const std::map<std::string, Reader> all = readers(*bench().samples);
    for (const auto &[name, reader] : all) {
        for (const Size &size : sizes) {
            benchmark::RegisterBenchmark((name + "/" + size.name).c_str(),
                [&name, &reader, size](benchmark::State &state) { measure(state, name, reader, size); })
                ->Iterations(1)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
        }
    }
    // The largest chat answer within the size limit, streamed in pieces of 16 KB.
    benchmark::RegisterBenchmark("chat/30MB",
        [](benchmark::State &state) {
            measure(state, "chat", all.at("chat"), Size { "30MB", 30 * MB });
        })
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    static const Reader search { "GET",
        "/options/chains/HUGE",
        QStringLiteral("/api/v2"),
        "ORVANTIS_API_BASE_URL",
        [](const Size &) { return jsonReply(chainOfStrikes(1000)); },
        searchLargeChain,
        [](const std::shared_ptr<void> &result) {
            const auto &found = *static_cast<const SearchResult *>(result.get());
            return std::to_string(found.trades.size()) + " trades"
                + (found.error ? ", " + found.error->toStdString() : std::string());
        } };
    benchmark::RegisterBenchmark(
        "strikeSearch/40000", [](benchmark::State &state) { measure(state, "strikeSearch", search, {}); })
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    ProcessHeap::configure(); // as the app does at start-up
    QCoreApplication::setApplicationName(QStringLiteral("OrvantisBench"));
    SecureStore::replaceInstance(std::make_unique<MemorySecureStore>());
    benchmark::Initialize(&argc, argv);
    if (!bench().samples) {
        std::fprintf(stderr, "the demo server gave no samples\n");
        return 1;
    }
    registerAll();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
