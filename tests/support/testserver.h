#pragma once
#include <QHash>
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <gtest/gtest.h>

namespace vetlon {

// A tiny HTTP server on 127.0.0.1 inside the test: answers each path with a raw response. A
// fixed response is sent and the connection closed; "" leaves the connection open and silent;
// an endless one sends its head and then its filler byte without end, as fast as the client
// takes it or one byte at a time. A path not listed gets 404.
class Testserver : public QObject {
public:
    enum class Art { Ganz, Endlos, Troepfeln };
    struct Antwort {
        Antwort(QByteArray t = {}, Art a = Art::Ganz, char f = 'x') : text(std::move(t)), art(a), fuell(f) {}
        Antwort(const char* t) : Antwort(QByteArray(t)) {}
        QByteArray text;
        Art art;
        char fuell;
    };

    Testserver()
    {
        EXPECT_TRUE(m_server.listen(QHostAddress::LocalHost));
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = m_server.nextPendingConnection()) {
                s->setParent(this);
                connect(s, &QTcpSocket::readyRead, s, [this, s] { anfrage(s); });
            }
        });
    }
    QString basis() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }

    static QByteArray ok(const QByteArray& inhalt, qint64 laenge = -1)
    {
        return "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(laenge < 0 ? inhalt.size() : laenge)
            + "\r\nConnection: close\r\n\r\n" + inhalt;
    }
    // A head without a length: the body ends when the connection does.
    static QByteArray offen(const QByteArray& inhalt = {})
    {
        return "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + inhalt;
    }
    QHash<QByteArray, Antwort> antworten;
    QList<QByteArray> pfade;
    qint64 gesendet = 0;  // filler bytes handed to the network by endless answers

private:
    void anfrage(QTcpSocket* s)
    {
        QByteArray& puffer = m_puffer[s];
        puffer += s->readAll();
        if (!puffer.contains("\r\n\r\n") || s->property("beantwortet").toBool())
            return;
        s->setProperty("beantwortet", true);
        const QByteArray pfad = puffer.split(' ').value(1);
        pfade << pfad;
        const Antwort a =
            antworten.value(pfad, Antwort("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n"));
        if (a.text.isEmpty())
            return;
        s->write(a.text);
        switch (a.art) {
        case Art::Ganz: s->disconnectFromHost(); break;
        case Art::Endlos: {
            const QByteArray stueck(64 * 1024, a.fuell);
            const auto nachlegen = [this, s, stueck] {
                while (s->state() == QAbstractSocket::ConnectedState && s->bytesToWrite() < stueck.size()) {
                    s->write(stueck);
                    gesendet += stueck.size();
                }
            };
            connect(s, &QTcpSocket::bytesWritten, s, nachlegen);
            nachlegen();
            break;
        }
        case Art::Troepfeln: {
            auto* takt = new QTimer(s);
            connect(takt, &QTimer::timeout, s, [this, s, takt, f = a.fuell] {
                if (s->state() != QAbstractSocket::ConnectedState)
                    return takt->stop();
                s->write(QByteArray(1, f));
                ++gesendet;
            });
            takt->start(20);
            break;
        }
        }
    }
    QTcpServer m_server;
    QHash<QTcpSocket*, QByteArray> m_puffer;
};

} // namespace vetlon
