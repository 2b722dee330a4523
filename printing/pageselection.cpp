/*
 * Turns the printer dialog's choices into the page numbers to draw. Pages are kept by range,
 * reversed when the last page goes first, then repeated for the copies: whole runs when collated,
 * each page in place otherwise.
 */
#include "pageselection.h"

#include <algorithm>

bool PageSelection::includes(int page) const
{
    if (ranges.isEmpty())
        return true;
    return std::ranges::any_of(ranges, [page](const auto &range) {
        return page >= range.first && page <= range.second;
    });
}

QList<int> pagesToSend(int pageCount, const PageSelection &selection)
{
    QList<int> pages;
    for (int page = 1; page <= pageCount; ++page) {
        if (selection.includes(page))
            pages.append(page);
    }
    if (selection.lastPageFirst)
        std::ranges::reverse(pages);

    // Copies below 1 count as one; pages 1 and 2 with two uncollated copies give 1 1 2 2.
    const int copies = std::max(selection.copies, 1);
    QList<int> sent;
    sent.reserve(pages.size() * copies);
    if (selection.collate) {
        for (int copy = 0; copy < copies; ++copy)
            sent.append(pages);
    } else {
        for (int page : std::as_const(pages))
            sent.append(QList<int>(copies, page));
    }
    return sent;
}
