#include "tests/support/lector_xlsx.h"

#include <QFile>
#include <QStringList>
#include <QXmlStreamReader>

#include <zip.h>

namespace morvel::prueba {

QByteArray leer_zip(const QString& ruta, const char* miembro) {
    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(ruta).constData(), ZIP_RDONLY, &err);
    if (!z) return {};
    QByteArray r;
    zip_stat_t st;
    if (zip_stat(z, miembro, 0, &st) == 0) {
        zip_file_t* f = zip_fopen(z, miembro, 0);
        if (f) {
            r.resize(qsizetype(st.size));
            zip_fread(f, r.data(), st.size);
            zip_fclose(f);
        }
    }
    zip_close(z);
    return r;
}

void escribir_zip(const QString& ruta, const QList<QPair<QByteArray, QByteArray>>& miembros) {
    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(ruta).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    if (!z) return;
    for (const auto& m : miembros) {
        zip_source_t* s = zip_source_buffer(z, m.second.constData(), zip_uint64_t(m.second.size()), 0);
        if (zip_file_add(z, m.first.constData(), s, ZIP_FL_ENC_UTF_8) < 0) zip_source_free(s);
    }
    zip_close(z);
}

namespace {

// The number format of each cell style (cellXfs), by its index.
QStringList formatos_estilos(const QString& ruta) {
    QHash<QString, QString> codigos{{QStringLiteral("0"), QString()},           {QStringLiteral("1"), QStringLiteral("0")},
                                    {QStringLiteral("2"), QStringLiteral("0.00")}, {QStringLiteral("3"), QStringLiteral("#,##0")},
                                    {QStringLiteral("4"), QStringLiteral("#,##0.00")}, {QStringLiteral("14"), QStringLiteral("m/d/yyyy")}};
    QStringList r;
    QXmlStreamReader x(leer_zip(ruta, "xl/styles.xml"));
    bool en_xfs = false;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == QLatin1String("numFmt"))
            codigos.insert(x.attributes().value(QLatin1String("numFmtId")).toString(),
                           x.attributes().value(QLatin1String("formatCode")).toString());
        else if (x.isStartElement() && x.name() == QLatin1String("cellXfs")) en_xfs = true;
        else if (x.isEndElement() && x.name() == QLatin1String("cellXfs")) en_xfs = false;
        else if (en_xfs && x.isStartElement() && x.name() == QLatin1String("xf"))
            r << codigos.value(x.attributes().value(QLatin1String("numFmtId")).toString());
    }
    return r;
}

}  // namespace

QHash<QString, CeldaXlsx> celdas_xlsx(const QString& ruta) {
    QStringList compartidas;
    QXmlStreamReader ss(leer_zip(ruta, "xl/sharedStrings.xml"));
    QString actual;
    bool en_si = false;
    while (!ss.atEnd()) {
        ss.readNext();
        if (ss.isStartElement() && ss.name() == QLatin1String("si")) {
            en_si = true;
            actual.clear();
        } else if (ss.isStartElement() && ss.name() == QLatin1String("t") && en_si) {
            actual += ss.readElementText();
        } else if (ss.isEndElement() && ss.name() == QLatin1String("si")) {
            compartidas << actual;
            en_si = false;
        }
    }
    const QStringList formatos = formatos_estilos(ruta);
    QHash<QString, CeldaXlsx> r;
    QXmlStreamReader x(leer_zip(ruta, "xl/worksheets/sheet1.xml"));
    QString ref;
    CeldaXlsx c;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == QLatin1String("c")) {
            ref = x.attributes().value(QLatin1String("r")).toString();
            c = CeldaXlsx{x.attributes().value(QLatin1String("t")).toString(), {}, {},
                          x.attributes().value(QLatin1String("s")).toString(), {}};
            c.formato = formatos.value(c.estilo.toInt());
        } else if (x.isStartElement() && x.name() == QLatin1String("v")) {
            c.valor = x.readElementText();
        } else if (x.isStartElement() && x.name() == QLatin1String("f")) {
            c.formula = x.readElementText();
        } else if (x.isEndElement() && x.name() == QLatin1String("c")) {
            if (c.tipo == QLatin1String("s")) c.valor = compartidas.value(c.valor.toInt());
            r.insert(ref, c);
        }
    }
    return r;
}

}  // namespace morvel::prueba
