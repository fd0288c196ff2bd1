#pragma once
// A vertical layout whose rows share the height above their minimum in fixed
// proportions. (A box layout's stretch divides the whole height, so a row
// with a large minimum would get nothing until the window is very tall.)
// Every row gets the whole width.

#include <QLayout>

#include <utility>
#include <vector>

class TAnteilLayout : public QLayout {
public:
    explicit TAnteilLayout(QWidget* Eltern = nullptr) : QLayout(Eltern) {}
    ~TAnteilLayout() override;

    // Adds a row that gets Anteil parts of the extra height.
    void FuegeHinzu(QLayout* Zeile, int Anteil);
    void FuegeHinzu(QWidget* Zeile, int Anteil);

    void addItem(QLayoutItem* Zeile) override { Zeilen.emplace_back(Zeile, 1); }
    int count() const override { return static_cast<int>(Zeilen.size()); }
    QLayoutItem* itemAt(int Index) const override;
    QLayoutItem* takeAt(int Index) override;
    QSize minimumSize() const override;
    QSize sizeHint() const override { return minimumSize(); }
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal | Qt::Vertical; }
    void setGeometry(const QRect& Rechteck) override;

private:
    std::vector<std::pair<QLayoutItem*, int>> Zeilen;
};
