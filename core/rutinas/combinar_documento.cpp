#include "core/rutinas/combinar_documento.h"

#include "core/entorno.h"
#include "core/ui/interfaz.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QRegularExpression>
#include <QStandardPaths>

#include <list>

#include <zip.h>

namespace morvel {

std::vector<VariablePlantilla>& plantilla_variables() {
    static std::vector<VariablePlantilla> v;
    return v;
}

namespace {

QString desescapar(const QString& s) {
    if (!s.contains(QLatin1Char('&'))) return s;
    QString r;
    for (int i = 0; i < s.size(); ++i) {
        if (s[i] != QLatin1Char('&')) { r += s[i]; continue; }
        const int fin = s.indexOf(QLatin1Char(';'), i);
        if (fin < 0) { r += s.mid(i); break; }
        const QString ent = s.mid(i + 1, fin - i - 1);
        if (ent == QLatin1String("amp")) r += QLatin1Char('&');
        else if (ent == QLatin1String("lt")) r += QLatin1Char('<');
        else if (ent == QLatin1String("gt")) r += QLatin1Char('>');
        else if (ent == QLatin1String("quot")) r += QLatin1Char('"');
        else if (ent == QLatin1String("apos")) r += QLatin1Char('\'');
        else if (ent.startsWith(QLatin1String("#x"))) r += QChar(char32_t(ent.mid(2).toUInt(nullptr, 16)));
        else if (ent.startsWith(QLatin1Char('#'))) r += QChar(char32_t(ent.mid(1).toUInt()));
        else r += s.mid(i, fin - i + 1);
        i = fin;
    }
    return r;
}

QString escapar(const QString& s) {
    QString r = s;
    r.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    r.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    r.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    return r;
}

struct Segmento {
    QString crudo;
    bool etiqueta = false;
    bool candidato = false;  // text of the document
    bool cambiado = false;
    QString texto;           // unescaped, for candidates
};

void reemplazar_en_bloque(std::vector<Segmento>& segs, const std::vector<int>& bloque, const std::vector<VariablePlantilla>& vars) {
    if (bloque.empty()) return;
    for (const VariablePlantilla& v : vars) {
        if (v.valor.isEmpty() || v.marcador.isEmpty()) continue;
        int desde = 0;
        for (;;) {
            QString todo;
            std::vector<int> inicio;
            for (int k : bloque) {
                inicio.push_back(int(todo.size()));
                todo += segs[size_t(k)].texto;
            }
            const int pos = int(todo.indexOf(v.marcador, desde));
            if (pos < 0) break;
            const int fin = pos + int(v.marcador.size());  // exclusive
            auto segmento_de = [&](int p) {
                int s = 0;
                for (size_t i = 0; i < inicio.size(); ++i)
                    if (inicio[i] <= p && (i + 1 == inicio.size() || inicio[i + 1] > p)) s = int(i);
                // skip empty segments that start at the same position
                while (size_t(s) + 1 < inicio.size() && segs[size_t(bloque[size_t(s)])].texto.isEmpty()) ++s;
                return s;
            };
            const int i = segmento_de(pos);
            const int j = segmento_de(fin - 1);
            Segmento& a = segs[size_t(bloque[size_t(i)])];
            const int off_a = pos - inicio[size_t(i)];
            const int off_fin = fin - inicio[size_t(j)];
            if (i == j) {
                a.texto = a.texto.left(off_a) + v.valor + a.texto.mid(off_fin);
            } else {
                a.texto = a.texto.left(off_a) + v.valor;
                for (int k = i + 1; k < j; ++k) {
                    segs[size_t(bloque[size_t(k)])].texto.clear();
                    segs[size_t(bloque[size_t(k)])].cambiado = true;
                }
                Segmento& z = segs[size_t(bloque[size_t(j)])];
                z.texto = z.texto.mid(off_fin);
                z.cambiado = true;
            }
            a.cambiado = true;
            desde = pos + int(v.valor.size());
        }
    }
}

}  // namespace

QByteArray reemplazar_marcadores_xml(const QByteArray& xml, const std::vector<VariablePlantilla>& variables, bool docx) {
    const QString s = QString::fromUtf8(xml);
    std::vector<Segmento> segs;
    for (int i = 0; i < s.size();) {
        if (s[i] == QLatin1Char('<')) {
            const int f = int(s.indexOf(QLatin1Char('>'), i));
            const int fin = f < 0 ? int(s.size()) : f + 1;
            segs.push_back({s.mid(i, fin - i), true});
            i = fin;
        } else {
            const int f = int(s.indexOf(QLatin1Char('<'), i));
            const int fin = f < 0 ? int(s.size()) : f;
            segs.push_back({s.mid(i, fin - i), false});
            i = fin;
        }
    }
    static const QRegularExpression abre_wt(QStringLiteral("^<w:t(\\s[^>]*)?>$"));
    static const QRegularExpression abre_parrafo_odt(QStringLiteral("^<text:(p|h)(\\s[^>]*[^/])?>$"));
    std::vector<int> bloque;
    bool en_texto = false;
    int en_parrafo = 0;
    for (size_t k = 0; k < segs.size(); ++k) {
        Segmento& g = segs[k];
        if (g.etiqueta) {
            const QString& t = g.crudo;
            if (docx) {
                if (abre_wt.match(t).hasMatch()) en_texto = true;
                else if (t == QLatin1String("</w:t>")) en_texto = false;
                else if (t == QLatin1String("</w:p>")) {
                    reemplazar_en_bloque(segs, bloque, variables);
                    bloque.clear();
                }
            } else {
                if (abre_parrafo_odt.match(t).hasMatch()) ++en_parrafo;
                else if (t == QLatin1String("</text:p>") || t == QLatin1String("</text:h>")) {
                    en_parrafo = qMax(0, en_parrafo - 1);
                    reemplazar_en_bloque(segs, bloque, variables);
                    bloque.clear();
                }
            }
            continue;
        }
        if ((docx && en_texto) || (!docx && en_parrafo > 0)) {
            g.candidato = true;
            g.texto = desescapar(g.crudo);
            bloque.push_back(int(k));
        }
    }
    reemplazar_en_bloque(segs, bloque, variables);

    QString r;
    r.reserve(s.size() + 64);
    for (size_t k = 0; k < segs.size(); ++k) {
        const Segmento& g = segs[k];
        if (g.candidato && g.cambiado) {
            if (docx && k > 0 && segs[k - 1].etiqueta && !segs[k - 1].crudo.contains(QLatin1String("xml:space"))) {
                // the run keeps the blanks of the value
                r.chop(segs[k - 1].crudo.size());
                QString abre = segs[k - 1].crudo;
                abre.insert(4, QStringLiteral(" xml:space=\"preserve\""));
                r += abre;
            }
            r += escapar(g.texto);
        } else {
            r += g.crudo;
        }
    }
    return r.toUtf8();
}

bool combinar_plantilla(const QString& plantilla, const QString& destino, const std::vector<VariablePlantilla>& variables,
                        QString* error) {
    auto fallar = [&](const QString& e) {
        if (error) *error = e;
        QFile::remove(destino);
        return false;
    };
    if (!QFileInfo(plantilla).isFile()) return fallar(QStringLiteral("No se encontró el documento %1").arg(plantilla));
    QFile::remove(destino);
    if (!QFile::copy(plantilla, destino)) return fallar(QStringLiteral("No se pudo copiar el documento %1").arg(plantilla));
    QFile::setPermissions(destino, QFile::permissions(destino) | QFile::WriteOwner);
    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(destino).constData(), 0, &err);
    if (!z) return fallar(QStringLiteral("El documento %1 no es un documento de texto válido").arg(plantilla));
    const bool docx = zip_name_locate(z, "word/document.xml", 0) >= 0;
    std::list<QByteArray> datos;  // kept until the archive is written
    const zip_int64_t n = zip_get_num_entries(z, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        const QString nombre = QString::fromUtf8(zip_get_name(z, zip_uint64_t(i), 0));
        const bool parte = docx ? (nombre == QLatin1String("word/document.xml") ||
                                   (nombre.startsWith(QLatin1String("word/header")) && nombre.endsWith(QLatin1String(".xml"))) ||
                                   (nombre.startsWith(QLatin1String("word/footer")) && nombre.endsWith(QLatin1String(".xml"))))
                                : (nombre == QLatin1String("content.xml") || nombre == QLatin1String("styles.xml"));
        if (!parte) continue;
        zip_stat_t st;
        if (zip_stat_index(z, zip_uint64_t(i), 0, &st) != 0) continue;
        zip_file_t* f = zip_fopen_index(z, zip_uint64_t(i), 0);
        if (!f) continue;
        QByteArray xml(qsizetype(st.size), Qt::Uninitialized);
        const zip_int64_t leidos = zip_fread(f, xml.data(), st.size);
        zip_fclose(f);
        if (leidos != zip_int64_t(st.size)) {
            zip_discard(z);
            return fallar(QStringLiteral("No se pudo leer %1 del documento").arg(nombre));
        }
        QByteArray nuevo = reemplazar_marcadores_xml(xml, variables, docx);
        if (nuevo == xml) continue;
        datos.push_back(std::move(nuevo));
        zip_source_t* src = zip_source_buffer(z, datos.back().constData(), zip_uint64_t(datos.back().size()), 0);
        if (!src || zip_file_replace(z, zip_uint64_t(i), src, ZIP_FL_ENC_UTF_8) < 0) {
            if (src) zip_source_free(src);
            zip_discard(z);
            return fallar(QStringLiteral("No se pudo escribir el documento combinado"));
        }
    }
    if (zip_close(z) != 0) {
        const QString e = QString::fromUtf8(zip_strerror(z));
        zip_discard(z);
        return fallar(QStringLiteral("No se pudo escribir el documento combinado: %1").arg(e));
    }
    return true;
}

QString programa_libreoffice() {
    const QString propio = qEnvironmentVariable("MORVEL_LIBREOFFICE");
    if (!propio.isEmpty()) return QFileInfo(propio).isExecutable() ? propio : QString();
    for (const char* p : {"soffice", "libreoffice"}) {
        const QString r = QStandardPaths::findExecutable(QString::fromLatin1(p));
        if (!r.isEmpty()) return r;
    }
    return QString();
}

void combinar_documento_word(const QString& plantilla, short dejar_abierto, short visible, QWidget* formulario,
                             short dialogo_impresora) {
    Q_UNUSED(visible);
    Q_UNUSED(formulario);
    const QFileInfo info(plantilla);
    if (!info.isFile()) {
        mostrar_advertencia(QString(), QStringLiteral("No se encontró el documento %1").arg(plantilla));
        return;
    }
    const QString programa = programa_libreoffice();
    if (programa.isEmpty() && dejar_abierto == 0) {
        mostrar_advertencia(QStringLiteral("No se puede imprimir el documento: LibreOffice no está instalado en este equipo. "
                                           "Instale LibreOffice para imprimir los documentos combinados."));
        return;
    }
    const QString combinado = QDir(QDir::tempPath()).filePath(QStringLiteral("morvel_%1_%2.%3")
                                                                  .arg(info.completeBaseName(),
                                                                       ahora().toString(QStringLiteral("yyyyMMddHHmmsszzz")),
                                                                       info.suffix()));
    QString error;
    if (!combinar_plantilla(plantilla, combinado, plantilla_variables(), &error)) {
        mostrar_advertencia(QString(), error);
        return;
    }
    if (dejar_abierto != 0) {
        registrar_archivo_temporal(combinado);  // deleted when the program closes
        const bool ok = programa.isEmpty() ? lanzador().abrir_documento(combinado)
                                           : lanzador().iniciar(programa, {QStringLiteral("--nologo"), combinado}, false);
        if (!ok) mostrar_advertencia(QString(), QStringLiteral("No se pudo abrir el documento %1").arg(combinado));
        return;  // the merged copy stays open for the user
    }
    QStringList argumentos{QStringLiteral("--headless")};
    // Without placeholders the template prints as it is, on the default printer. (A list of one
    // entry is merged like any other: its one placeholder would stay otherwise.)
    if (dialogo_impresora != 0 && !plantilla_variables().empty()) {
        QPrinter impresora;
        if (!ui().elegir_impresora(impresora)) {
            QFile::remove(combinado);
            return;
        }
        argumentos << QStringLiteral("--pt") << impresora.printerName();
    } else {
        argumentos << QStringLiteral("-p");
    }
    argumentos << combinado;
    if (!lanzador().iniciar(programa, argumentos, true))
        mostrar_advertencia(QString(), QStringLiteral("No se pudo imprimir el documento con LibreOffice (%1)").arg(programa));
    QFile::remove(combinado);
}

}  // namespace morvel
