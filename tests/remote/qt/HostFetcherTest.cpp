#include "remote/qt/HostFetcher.h"

#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>

namespace trumbel {
namespace {

// The head of the first request a host setting sends to a loopback server, which gives the
// answer (by default a refusal).
std::string RequestHead(RemoteHostSetting host, std::string& reason,
                        QByteArray answer = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n") {
    QTcpServer server;
    EXPECT_TRUE(server.listen(QHostAddress::LocalHost));
    const std::string port = std::to_string(server.serverPort());
    host.address.replace(host.address.find("PORT"), 4, port);
    QByteArray head;
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        QTcpSocket* socket = server.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, [&head, &answer, socket] {
            head += socket->readAll();
            if (head.contains("\r\n\r\n"))
                socket->write(answer);
        });
    });
    Settings settings;
    RemoteHostValues values(settings);
    HostFetcher fetcher(host, {}, values);
    fetcher.onOutcome = [&](const ScrapeOutcome& outcome) {
        reason = outcome.reason;
        QCoreApplication::exit();
    };
    fetcher.Start();
    QCoreApplication::exec();
    return head.replace(port.c_str(), "PORT").toStdString();
}

TEST(HostFetcher, RequestsWhatTheHostSettingSays) {
    const struct {
        std::string address, instance, token, user, password, line, authorization;
    } cases[] = {
        {"http://127.0.0.1:PORT/metrics", "", "t0k", "", "", "GET /metrics HTTP/1.1",
         "Authorization: Bearer t0k"},
        {"http://127.0.0.1:PORT/metrics", "", "", "u", "p:w", "GET /metrics HTTP/1.1",
         "Authorization: Basic dTpwOnc="},
        {"http://u:p%3Aw@127.0.0.1:PORT/prom/", "a\"b:9100", "", "", "",
         "GET /prom/federate?match%5B%5D=%7Binstance%3D%22a%5C%22b%3A9100%22%7D HTTP/1.1",
         "Authorization: Basic dTpwOnc="},
    };
    for (const auto& c : cases) {
        RemoteHostSetting host;
        host.address = c.address;
        host.instance = c.instance;
        host.bearerToken = c.token;
        host.user = c.user;
        host.password = c.password;
        std::string reason;
        const std::string head = RequestHead(host, reason);
        EXPECT_TRUE(head.starts_with(c.line + "\r\n")) << head;
        EXPECT_NE(head.find("\r\n" + c.authorization + "\r\n"), std::string::npos) << head;
        EXPECT_EQ(reason.find("p:w"), std::string::npos) << reason;
        EXPECT_NE(reason.find("127.0.0.1:"), std::string::npos) << reason;
        EXPECT_NE(reason.find("HTTP 404"), std::string::npos) << reason;
    }
}

TEST(HostFetcher, CredentialsNeverFollowARedirectElsewhere) {
    QTcpServer elsewhere;
    ASSERT_TRUE(elsewhere.listen(QHostAddress::LocalHost));
    bool reached = false;
    QObject::connect(&elsewhere, &QTcpServer::newConnection, [&] { reached = true; });
    RemoteHostSetting host;
    host.address = "http://127.0.0.1:PORT/metrics";
    host.bearerToken = "t0k";
    std::string reason;
    RequestHead(host, reason,
                "HTTP/1.1 302 Found\r\nContent-Length: 0\r\nLocation: http://127.0.0.1:" +
                    QByteArray::number(elsewhere.serverPort()) + "/metrics\r\n\r\n");
    EXPECT_FALSE(reached) << reason;
    EXPECT_FALSE(reason.empty());
}

TEST(HostFetcher, BacksOffByDoublingUpToAMinute) {
    const struct {
        int interval, failures, delay;
    } cases[] = {{2000, 0, 2000},  {2000, 1, 4000},   {2000, 4, 32000},
                 {2000, 5, 60000}, {1000, 99, 60000}, {90000, 2, 90000}};
    for (const auto& c : cases)
        EXPECT_EQ(RetryDelayMs(c.interval, c.failures), c.delay) << c.interval << " " << c.failures;
}

} // namespace
} // namespace trumbel
