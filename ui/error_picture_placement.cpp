#include "ui/error_picture_placement.h"

#include <algorithm>
#include <array>
#include <optional>

namespace lumero {

namespace {

// Going round the window clockwise from the right.
enum class PictureSide { Right, Below, Left, Above };

// The screen beyond one side of `obstacle`, the gap left out.
QRect roomBeyond(const QRect& screen, const QRect& obstacle, PictureSide side) {
    switch (side) {
        case PictureSide::Right:
            return QRect(QPoint(obstacle.right() + 1 + kPictureGap, screen.top()), screen.bottomRight());
        case PictureSide::Left:
            return QRect(screen.topLeft(), QPoint(obstacle.left() - 1 - kPictureGap, screen.bottom()));
        case PictureSide::Below:
            return QRect(QPoint(screen.left(), obstacle.bottom() + 1 + kPictureGap), screen.bottomRight());
        case PictureSide::Above:
            return QRect(screen.topLeft(), QPoint(screen.right(), obstacle.top() - 1 - kPictureGap));
    }
    return {};
}

// A start shifted as little as it takes for `length` to lie within `low` … `high`.
int within(int from, int length, int low, int high) { return std::clamp(from, low, std::max(low, high - length + 1)); }

// A frame of `size` in `room` against its edge on `side`'s far side (against
// its left edge for the right side), centred on the window along it.
QRect againstEdge(const QRect& room, const QRect& window, PictureSide side, QSize size) {
    const int x = side == PictureSide::Right  ? room.left()
                  : side == PictureSide::Left ? room.right() - size.width() + 1
                                              : window.center().x() - size.width() / 2;
    const int y = side == PictureSide::Below   ? room.top()
                  : side == PictureSide::Above ? room.bottom() - size.height() + 1
                                               : window.center().y() - size.height() / 2;
    return QRect(QPoint(within(x, size.width(), room.left(), room.right()),
                        within(y, size.height(), room.top(), room.bottom())),
                 size);
}

// Each side two places from its opposite, going round.
PictureSide opposite(PictureSide side) { return static_cast<PictureSide>((static_cast<int>(side) + 2) % 4); }

constexpr std::array kSides = {PictureSide::Right, PictureSide::Below, PictureSide::Left, PictureSide::Above};

qint64 areaOf(const QRect& r) { return r.isEmpty() ? 0 : qint64(r.width()) * r.height(); }

// The largest frame beside `obstacle` (the first side's of equal ones), as
// large as the preferred size that the side's room holds; none where no room
// holds the smallest.
std::optional<QRect> besideOf(const PicturePlacing& p, const QRect& obstacle, QSize preferred, QSize minimum) {
    std::optional<QRect> best;
    for (const PictureSide side : kSides) {
        const QRect room = roomBeyond(p.screen, obstacle, side);
        if (room.width() < minimum.width() || room.height() < minimum.height()) continue;
        const QRect frame = againstEdge(room, p.window, side, preferred.boundedTo(room.size()));
        if (!best || areaOf(frame) > areaOf(*best)) best = frame;
    }
    return best;
}

qint64 overlap(const QRect& a, const QRect& b) { return areaOf(a.intersected(b)); }

}  // namespace

QRect placePicture(const PicturePlacing& p) {
    const auto framed = [&](QSize s) { return s.grownBy(p.frame).boundedTo(p.screen.size()); };
    const QSize preferred = framed(p.preferred);
    const QSize minimum = framed(p.minimum);
    std::optional<QRect> frame = besideOf(p, p.window, preferred, minimum);
    if (!frame) frame = besideOf(p, p.keep, preferred, minimum);
    if (!frame) {
        // No side has room: against the screen's edge beyond a side of the
        // part in sight, as large as that side's room holds but no smaller than
        // the smallest, where it covers the least of that part, then of the
        // window.
        for (const PictureSide side : kSides) {
            const QSize size = preferred.boundedTo(roomBeyond(p.screen, p.keep, side).size()).expandedTo(minimum);
            const QRect placed = againstEdge(p.screen, p.window, opposite(side), size.boundedTo(p.screen.size()));
            const auto cost = [&](const QRect& r) { return std::pair(overlap(r, p.keep), overlap(r, p.window)); };
            if (!frame || cost(placed) < cost(*frame)) frame = placed;
        }
    }
    return frame->marginsRemoved(p.frame);
}

}  // namespace lumero
