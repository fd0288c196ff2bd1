// The two readers of user-length text, on input shaped to hurt: the RTF reader
// on one long paragraph whose format changes every few characters, the
// window's instruction box on hostile files, and TextFolie on markup groups
// in a row and nested in each other.
#include "platform/qt/QtCanvas.h"
#include "platform/qt/RtfLeser.h"
#include "shell/HauptFm.h"
#include "shell/Aufgabenseite.h"
#include "shell/Rueckfragen.h"
#include "typeset/folienT.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextEdit>
#include <benchmark/benchmark.h>

#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// About Bytes of RTF: one paragraph of "\b a\b0 b " over and over, words of
// two letters whose format changes in the middle. (Without the blanks it
// would be one word of 100,000 letters, which the reader gives places to
// break: Qt's line breaking is quadratic in the length of a word that it has
// to break anywhere, 5 s at 200 KB without them.)
QByteArray FormatiertesRtf(int Bytes)
{
    QByteArray Rtf("{\\rtf1\\ansi ");
    while (Rtf.size() < Bytes)
        Rtf += "\\b a\\b0 b ";
    return Rtf + "\\par}";
}

void BM_RtfLesen(benchmark::State& State)
{
    const QByteArray Rtf = FormatiertesRtf(static_cast<int>(State.range(0)) * 1024);
    for (auto _ : State) {
        QTextDocument Dokument;
        Dokument.setTextWidth(250); // about the instruction box
        if (!LeseRtf(Rtf, Dokument))
            State.SkipWithError("RTF nicht gelesen");
        benchmark::DoNotOptimize(Dokument.size()); // laid out, as before the first paint
    }
}

// The instruction box filled as the window fills it after its first paint,
// from the shipped file and from files made to hurt: read, laid out whole at
// the box's width, and the events that causes handled, until the window is
// idle again. The table sets each against the shipped file.
enum TAnleitungsfall : int {
    Mitgeliefert,
    EinWort100KB,     // one word of 100,000 letters
    Umlaute150000,    // one word of 150,000 "\u228?", 900 KB
    Formatiert1MB,    // just under the bound, the format changing every two letters
    Formatiert2MB,    // over it: not read
    Formatiert20MB,
    Duenn3GB,         // a sparse file
    Nullgeraet,       // a link to /dev/zero
    Pipe,             // a FIFO without a writer
};

void BM_Anleitung(benchmark::State& State)
{
    // The shipped file lies in the folder the suite starts in (the build's).
    static const QByteArray Geliefert = [] {
        QFile F(QStringLiteral("Anleitung.rtf"));
        return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
    }();
    QTemporaryDir Ordner;
    const QString Datei = Ordner.filePath(QStringLiteral("Anleitung.rtf"));
    const auto Schreibe = [&](const QByteArray& Inhalt) {
        QFile F(Datei);
        if (F.open(QIODevice::WriteOnly))
            F.write(Inhalt);
    };
    switch (State.range(0)) {
    case Mitgeliefert:
        if (Geliefert.isEmpty())
            State.SkipWithError("Anleitung.rtf fehlt im Bauordner");
        Schreibe(Geliefert);
        break;
    case EinWort100KB:
        Schreibe("{\\rtf1 " + QByteArray(100000, 'w') + "}");
        break;
    case Umlaute150000:
        Schreibe("{\\rtf1 " + QByteArray("\\u228?").repeated(150000) + "}");
        break;
    case Formatiert1MB:
    case Formatiert2MB:
    case Formatiert20MB:
        Schreibe(FormatiertesRtf((State.range(0) == Formatiert1MB ? 1 : State.range(0) == Formatiert2MB ? 2 : 20)
                                 * 1024 * 1024 - 16));
        break;
    case Duenn3GB:
        Schreibe("{\\rtf1 ");
        if (truncate(QFile::encodeName(Datei).constData(), 3LL << 30) != 0)
            State.SkipWithError("keine dünn besetzte Datei");
        break;
    case Nullgeraet:
        QFile::link(QStringLiteral("/dev/zero"), Datei);
        break;
    case Pipe:
        mkfifo(QFile::encodeName(Datei).constData(), 0644);
        break;
    }
    const QString Vorher = QDir::currentPath();
    QDir::setCurrent(Ordner.path());
    const auto AlterOrdner = ProgrammOrdner;
    ProgrammOrdner = [&] { return Ordner.path(); };
    const auto AlteMeldung = Meldung;
    Meldung = [](QMessageBox::Icon, const QString&) {};
    {
        THauptForm Form;
        Form.EinstellungenMerken = false;
        Form.show();
        QApplication::processEvents();
        for (auto _ : State) {
            Form.Aufgaben().LadeAnleitung();
            benchmark::DoNotOptimize(Form.Aufgaben().AnleitungRE->document()->documentLayout()->documentSize());
            QApplication::processEvents();
        }
    }
    Meldung = AlteMeldung;
    ProgrammOrdner = AlterOrdner;
    QDir::setCurrent(Vorher);
}

// Groups markup groups, in a row (0) or nested (1), built, drawn and freed on
// a Qt canvas over an image, as a solution line is.
void BM_TextFolie(benchmark::State& State)
{
    const int Gruppen = 2000;
    std::string Text;
    if (State.range(0) == 0) {
        for (int I = 0; I < Gruppen; ++I)
            Text += I % 2 ? "h*i<c>" : "a*u<bc>";
    } else {
        for (int I = 0; I < Gruppen; ++I)
            Text += "x*u<";
        Text += "y" + std::string(Gruppen, '>');
    }
    QImage Bild(400, 100, QImage::Format_RGB32);
    Bild.fill(Qt::white);
    TQtCanvas Canvas(Bild);
    for (auto _ : State) {
        auto F = TextFolie(Canvas, Text, 10);
        if (!F) {
            State.SkipWithError("keine Folie");
            break;
        }
        Canvas.MoveTo(0, 50);
        F->Darstellen(Canvas);
    }
}

} // namespace

BENCHMARK(BM_RtfLesen)->Name("RtfLesen")->Arg(200)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)
    ->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_Anleitung)->Name("Anleitung")->DenseRange(Mitgeliefert, Pipe)->Unit(benchmark::kMillisecond)
    ->UseRealTime()->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_TextFolie)->Name("TextFolie")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()
    ->Iterations(1)->Repetitions(9)->ReportAggregatesOnly(true);
