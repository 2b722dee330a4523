#pragma once

#include <QList>

#include <utility>

// Which pages of a printed report go to the device, in which order and how many times, as the
// printer dialog sets them. Pages keep their numbers in the whole report whatever is sent.
struct PageSelection
{
    // The first and last page of each range asked for; none: every page.
    QList<std::pair<int, int>> ranges;
    bool lastPageFirst = false;
    // The copies the program sends itself; a device that makes its own copies is given one.
    int copies = 1;
    // Each copy whole before the next (1 2 3 1 2 3) rather than each page repeated (1 1 2 2 3 3).
    bool collate = true;

    bool includes(int page) const;
};

// The page numbers to draw, in the order the device receives them, for a report of `pageCount`
// pages; empty when the ranges hold none of its pages.
QList<int> pagesToSend(int pageCount, const PageSelection &selection);
