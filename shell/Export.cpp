/*
 * Finds export formats in the table Exportformate and runs the chosen row's writer. Lookup goes by
 * name or by a file's ending, and the row found can be passed to Exportiere.
 */
#include "shell/Export.h"

#include "platform/qt/Speichern.h"

#include <QStringList>

#include <stdexcept>
#include <vector>

std::string TExportformat::Option() const
{
    return "--" + std::string(Endung.substr(1));
}

void Exportiere(TAufgabe& Aufgabe, const TExportformat& Format, const QByteArray& Ziel,
                const TExportOptionen& Optionen)
{
    // Before any drawing: a file that cannot be written is named at once.
    PruefeSpeicherziel(Ziel);
    // The writer runs before SpeichereDatei is entered, so an exception while drawing leaves the
    // target unwritten.
    SpeichereDatei(Ziel, Format.Schreiber(Aufgabe, Optionen));
}

const TExportformat& FormatNamens(std::string_view Name)
{
    // The reference returned points into the constant table and stays valid.
    for (const TExportformat& F : Exportformate)
        if (F.Name == Name)
            return F;
    throw std::out_of_range("Kein Exportformat " + std::string(Name));
}

const TExportformat& FormatZurEndung(const QByteArray& Ziel)
{
    std::vector<std::string> Endungen;
    for (const TExportformat& F : Exportformate) {
        // Rows without a filter do not count as pictures: a name ending in .pdf reaches the
        // exception below.
        if (F.Filter.empty())
            continue;
        const QByteArray Endung(F.Endung.data(), static_cast<qsizetype>(F.Endung.size()));
        // Only the target is lowered, so the table's endings must be lower case for Bild.PNG to
        // match.
        if (Ziel.size() >= Endung.size() && Ziel.right(Endung.size()).toLower() == Endung)
            return F;
        Endungen.emplace_back(F.Endung);
    }
    // ".svg oder .png", ".svg, .png oder .eps".
    std::string Liste;
    for (std::size_t I = 0; I < Endungen.size(); ++I)
        Liste += (I == 0 ? "" : I + 1 == Endungen.size() ? " oder " : ", ") + Endungen[I];
    throw EDruckFehler("Ein Bild wird als " + Liste + " gespeichert, nicht als „" + Anzeigename(Ziel) + "“.");
}

QString Bildfilter()
{
    QStringList Filter;
    for (const TExportformat& F : Exportformate)
        if (!F.Filter.empty())
            Filter << QString::fromUtf8(F.Filter.data(), static_cast<qsizetype>(F.Filter.size()));
    return Filter.join(QStringLiteral(";;"));
}
