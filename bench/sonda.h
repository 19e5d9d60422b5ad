#pragma once
// A repaint probe for the benchmarks: a small spot of a real window that asks to be repainted
// every 20 ms, and the longest time it then waited for its paint while a command ran. That is
// how long the window stayed frozen at most, as a user would see it.

#include <QElapsedTimer>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <functional>

namespace tabulon::bench {

class SondaPrekresleni final : public QWidget {
public:
    /// Sits in the top left corner of `okno`, over whatever is there, 4 x 4 pixels.
    explicit SondaPrekresleni(QWidget& okno) : QWidget(&okno) {
        setObjectName(QStringLiteral("SondaPrekresleni"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, 0, 4, 4);
        casovac_.setInterval(20);
        QObject::connect(&casovac_, &QTimer::timeout, this, [this] { update(); });
        show();
        raise();
    }

    /// Runs `prikaz` and gives the longest stretch in ms without a paint of the spot: between
    /// two paints, from the start to the first, or from the last to the end.
    qint64 Zmerit(const std::function<void()>& prikaz) {
        hodiny_.start();
        posledni_ = 0;
        nejdelsi_ = 0;
        konecNejdelsi_ = 0;
        merit_ = true;
        casovac_.start();
        prikaz();
        casovac_.stop();
        merit_ = false;
        if (hodiny_.elapsed() - posledni_ > nejdelsi_) {
            nejdelsi_ = hodiny_.elapsed() - posledni_;
            konecNejdelsi_ = hodiny_.elapsed();
        }
        return nejdelsi_;
    }
    /// When the longest stretch of the last measurement ended, in ms from its start.
    qint64 KonecNejdelsi() const { return konecNejdelsi_; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), palette().window());
        if (!merit_) return;
        const qint64 ted = hodiny_.elapsed();
        if (ted - posledni_ > nejdelsi_) {
            nejdelsi_ = ted - posledni_;
            konecNejdelsi_ = ted;
        }
        posledni_ = ted;
    }

private:
    QTimer casovac_;
    QElapsedTimer hodiny_;
    qint64 posledni_ = 0, nejdelsi_ = 0, konecNejdelsi_ = 0;
    bool merit_ = false;
};

} // namespace tabulon::bench
