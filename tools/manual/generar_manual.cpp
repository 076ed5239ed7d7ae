// Builds the user manual, one PDF from the manual's HTML sources (Spanish first,
// then English, each starting on a new page), with the pictures they name
// relative to their own folder. Run by the build:
//   generar_manual SALIDA.pdf manual_es.html manual_en.html
// Exit status 0 when the PDF was written, 1 otherwise (the reason on standard error).

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextDocument>
#include <QUrl>

#include <cstdio>

namespace {

// The body of an HTML file, with its pictures' paths made absolute.
bool LeerCuerpo(const QString& ruta, QString& cuerpo)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "generar_manual: cannot read %s\n", qPrintable(ruta));
        return false;
    }
    QString html = QString::fromUtf8(f.readAll());
    const QRegularExpression cuerpoRe(QStringLiteral("<body[^>]*>(.*)</body>"),
                                      QRegularExpression::DotMatchesEverythingOption | QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = cuerpoRe.match(html);
    if (m.hasMatch()) html = m.captured(1);
    const QDir carpeta = QFileInfo(ruta).absoluteDir();
    const QRegularExpression imagen(QStringLiteral("src=\"([^\":]+)\""));
    QString resultado;
    qsizetype desde = 0;
    for (auto it = imagen.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch i = it.next();
        const QString absoluta = QDir::cleanPath(carpeta.absoluteFilePath(i.captured(1)));
        if (!QFileInfo::exists(absoluta)) {
            std::fprintf(stderr, "generar_manual: %s names a missing picture %s\n", qPrintable(ruta), qPrintable(absoluta));
            return false;
        }
        resultado += html.mid(desde, i.capturedStart(1) - desde) + QUrl::fromLocalFile(absoluta).toString();
        desde = i.capturedEnd(1);
    }
    cuerpo = resultado + html.mid(desde);
    return true;
}

}  // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fputs("usage: generar_manual SALIDA.pdf FUENTE.html [FUENTE.html ...]\n", stderr);
        return 1;
    }
    QString html = QStringLiteral("<html><head><style>"
                                  "h1 { color: #7a1010; font-size: 20pt; }"
                                  "h2 { color: #1c3a78; font-size: 14pt; }"
                                  "h3 { color: #1c3a78; font-size: 11pt; }"
                                  "p, li, td { font-size: 10pt; }"
                                  "code, pre { font-family: monospace; font-size: 9pt; }"
                                  "table { border-collapse: collapse; }"
                                  "th { background: #e8e0c8; }"
                                  "</style></head><body>");
    for (int i = 2; i < argc; ++i) {
        QString cuerpo;
        if (!LeerCuerpo(QString::fromLocal8Bit(argv[i]), cuerpo)) return 1;
        if (i > 2) html += QStringLiteral("<div style=\"page-break-before: always\"></div>");
        html += cuerpo;
    }
    html += QStringLiteral("</body></html>");

    QTextDocument documento;
    documento.setHtml(html);
    const QString salida = QString::fromLocal8Bit(argv[1]);
    const QString temporal = salida + QStringLiteral(".tmp");
    {
        QPdfWriter pdf(temporal);
        pdf.setTitle(QStringLiteral("TORVESAPLUS - Manual"));
        pdf.setCreator(QStringLiteral("TORVESAPLUS"));
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(18, 16, 18, 16), QPageLayout::Millimeter);
        pdf.setResolution(300);
        documento.print(&pdf);
    }
    QFile::remove(salida);
    if (!QFile::rename(temporal, salida)) {
        std::fprintf(stderr, "generar_manual: cannot write %s\n", qPrintable(salida));
        return 1;
    }
    return 0;
}
