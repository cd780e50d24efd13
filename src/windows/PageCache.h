// SPDX-License-Identifier: MIT
// The pages of a long list that a view showed last, read from the store as the view reaches them.
#pragma once

#include "data/StoreError.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

template <typename Row> class PageCache
{
public:
    static constexpr int PageRows = 128;
    static constexpr int KeptPages = 16;

    void reset(QList<Row> first)
    {
        m_pages.clear();
        m_unread.clear();
        m_pageOrder = {0};
        m_pages.insert(0, std::move(first));
    }

    // The page holding the row. One not kept is read after the page before it when that one is kept
    // and full (scrolling on, without counting the rows past), else at its place. Nullptr when the
    // read fails: the page's rows stay blank and it is not read again at every repaint; the first
    // failure since the reset is told to unread.
    template <typename After, typename At, typename Unread>
    const QList<Row>* pageOf(int row, After after, At at, Unread unread)
    {
        const int page = row / PageRows;
        if (const auto kept = m_pages.constFind(page); kept != m_pages.cend())
            return &*kept;
        if (m_unread.contains(page))
            return nullptr;
        const auto before = m_pages.constFind(page - 1);
        Fetched<QList<Row>> read = before != m_pages.cend() && before->size() == PageRows
                                       ? after(before->back())
                                       : at(page * PageRows);
        if (!read.ok()) {
            const bool first = m_unread.isEmpty();
            m_unread.insert(page);
            if (first)
                unread(read.error().text);
            return nullptr;
        }
        if (m_pageOrder.size() >= KeptPages)
            m_pages.remove(m_pageOrder.takeFirst());
        m_pageOrder << page;
        return &*m_pages.insert(page, read.take());
    }

private:
    QHash<int, QList<Row>> m_pages;
    QList<int> m_pageOrder; // oldest read first
    QSet<int> m_unread;     // pages whose read failed
};
