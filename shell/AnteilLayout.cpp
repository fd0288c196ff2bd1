/*
 * Stacks rows from top to bottom: each gets its minimum height plus a share of the surplus in
 * proportion to its parts. FuegeHinzu puts items and parts into Zeilen, which the other methods
 * read, and minimumSize is the base from which setGeometry measures the surplus. The layout owns
 * the items in Zeilen until takeAt hands one to its caller.
 */
#include "shell/AnteilLayout.h"

#include <QWidgetItem>

#include <algorithm>

TAnteilLayout::~TAnteilLayout()
{
    // takeAt answers null once Zeilen is empty, which ends the loop.
    while (QLayoutItem* Z = takeAt(0))
        delete Z;
}

void TAnteilLayout::FuegeHinzu(QLayout* Zeile, int Anteil)
{
    addChildLayout(Zeile);
    Zeilen.emplace_back(Zeile, Anteil);
    invalidate();
}

void TAnteilLayout::FuegeHinzu(QWidget* Zeile, int Anteil)
{
    addChildWidget(Zeile);
    // The wrapper belongs to this layout, the widget to its parent: deleting the item leaves the
    // widget alive.
    Zeilen.emplace_back(new QWidgetItem(Zeile), Anteil);
    invalidate();
}

QLayoutItem* TAnteilLayout::itemAt(int Index) const
{
    return Index >= 0 && Index < count() ? Zeilen[static_cast<std::size_t>(Index)].first : nullptr;
}

QLayoutItem* TAnteilLayout::takeAt(int Index)
{
    if (Index < 0 || Index >= count())
        return nullptr;
    QLayoutItem* Z = Zeilen[static_cast<std::size_t>(Index)].first;
    Zeilen.erase(Zeilen.begin() + Index);
    return Z;
}

QSize TAnteilLayout::minimumSize() const
{
    const QMargins R = contentsMargins();
    QSize S(0, spacing() * std::max(0, count() - 1));
    for (const auto& [Z, Anteil] : Zeilen) {
        const QSize M = Z->minimumSize();
        S.setWidth(std::max(S.width(), M.width()));
        S.setHeight(S.height() + M.height());
    }
    return S + QSize(R.left() + R.right(), R.top() + R.bottom());
}

void TAnteilLayout::setGeometry(const QRect& Rechteck)
{
    QLayout::setGeometry(Rechteck);
    const QRect Innen = Rechteck.marginsRemoved(contentsMargins());
    int Anteile = 0;
    for (const auto& Z : Zeilen)
        Anteile += Z.second;
    // Margins come off because Innen has already lost them, while the spacing stays in. Below the
    // minimum the surplus is 0 and the rows overrun the bottom.
    const int Zuschlag = std::max(0, Innen.height() - (minimumSize().height() - contentsMargins().top()
                                                          - contentsMargins().bottom()));
    int Y = Innen.top();
    int Verteilt = 0, AnteileBisher = 0;
    for (const auto& [Z, Anteil] : Zeilen) {
        // Whole pixels, the rounding left over to the last row.
        AnteileBisher += Anteil;
        // Rounding the running total loses no pixel: a surplus of 101 over parts 1, 1, 1 gives Bis
        // 33, 67, 101, so shares of 33, 34, 34.
        const int Bis = Anteile > 0 ? Zuschlag * AnteileBisher / Anteile : 0;
        const int Hoehe = Z->minimumSize().height() + Bis - Verteilt;
        Verteilt = Bis;
        Z->setGeometry(QRect(Innen.left(), Y, Innen.width(), Hoehe));
        Y += Hoehe + spacing();
    }
}
