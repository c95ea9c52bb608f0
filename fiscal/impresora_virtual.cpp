#include "fiscal/impresora_virtual.h"

#include "core/archivos_texto.h"
#include "core/entorno.h"
#include "core/numeros.h"
#include "fiscal/intercambio_fiscal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#ifdef Q_OS_UNIX
#include <dirent.h>
#else
#include <QDirIterator>
#endif

namespace morvel {

namespace {

// The grammar's patterns are few and fixed: each is compiled once.
bool coincide(const QString& patron, const QString& texto) {
    static QHash<QString, QRegularExpression> compiladas;
    auto it = compiladas.constFind(patron);
    if (it == compiladas.constEnd()) it = compiladas.insert(patron, QRegularExpression(QRegularExpression::anchoredPattern(patron)));
    return it->match(texto).hasMatch();
}

const QString kTasa = QStringLiteral("(d[0-3]| |!|\"|#)?");
// An item line: its rate code, price and quantity, then (models 1 and 3) the code and the
// description between bars, or (model 2) the description.
const QString kRenglon = kTasa + QStringLiteral("[0-9 -]{16}[0-9]{17}\\|[^|]{0,10}\\|.{0,20}");
const QString kRenglonModelo2 = kTasa + QStringLiteral("[0-9 -]{10}([0-9 -]{4})?[0-9]{8}.{0,20}");

void poner(QString& r, int posicion, const QString& texto) {
    for (int i = 0; i < texto.size() && posicion - 1 + i < r.size(); ++i) r[posicion - 1 + i] = texto[i];
}

// The rate code at the start of an item line: its length, and the rate it names (0 exempt, 1 to
// 3 the programmed rates; a credit note's "d0" to "d3" the same). A line without one is exempt.
int codigo_tasa(const QString& l, int& tasa) {
    if (l.size() > 1 && l[0] == u'd' && l[1] >= u'0' && l[1] <= u'3') {
        tasa = l[1].digitValue();
        return 2;
    }
    const int i = l.isEmpty() ? -1 : int(QStringLiteral(" !\"#").indexOf(l[0]));
    tasa = std::max(0, i);
    return i >= 0 ? 1 : 0;
}

// A field of digits with `decimales` implied decimals; a minus sign anywhere makes it negative.
double cifra(QStringView campo, int decimales) {
    double v = 0;
    bool negativo = false;
    for (const QChar c : campo) {
        if (c == u'-') negativo = true;
        else if (c.isDigit()) v = v * 10 + c.digitValue();
    }
    v /= std::pow(10.0, decimales);
    return negativo ? -v : v;
}

// What a well-formed document sells by IVA rate in hundredths (0: exempt): each item's price
// times its quantity less its own discount, then less the document's discount; `anulado` when it
// ends with the annul command.
QMap<int, double> bases_documento(const QStringList& lineas, int modelo, const double tasas[3], bool& anulado) {
    std::vector<std::pair<int, double>> renglones;
    bool cerrado = false;
    anulado = false;
    const auto descontar = [](double& base, double porcentaje) { base = redondear(base * (1 - porcentaje / 100), 2); };
    for (int i = 0; i < lineas.size(); ++i) {
        const QString& l = lineas[i];
        if (l == QLatin1String("3") || l == QLatin1String("7")) {
            cerrado = true;
            anulado = l == QLatin1String("7");
        } else if (l.startsWith(QLatin1String("p-")) && coincide(QStringLiteral("p-[0-9]{4,}"), l)) {
            const double p = cifra(QStringView(l).mid(2), 2);
            if (cerrado)
                for (auto& r : renglones) descontar(r.second, p);
            else if (!renglones.empty())
                descontar(renglones.back().second, p);
        } else if (!cerrado) {
            int tasa = 0;
            const int n = codigo_tasa(l, tasa);
            double base = 0;
            if (modelo == 2) {
                // the quantity and the price come again on the line after it: "@", the quantity
                // in the regional form, " X " and the price with a point
                if (!coincide(kRenglonModelo2, l) || i + 1 >= lineas.size() || !lineas[i + 1].startsWith(u'@')) continue;
                const QString siguiente = lineas[i + 1].mid(1);
                const qsizetype x = siguiente.indexOf(QLatin1String(" X "));
                double cantidad = 0;
                if (x < 0 || !leer_numero_regional(siguiente.left(x).trimmed(), cantidad)) continue;
                base = cantidad * siguiente.mid(x + 3).trimmed().toDouble();
            } else {
                if (!coincide(kRenglon, l)) continue;
                base = cifra(QStringView(l).mid(n, 16), 2) * cifra(QStringView(l).mid(n + 16, 17), 3);
            }
            renglones.emplace_back(tasa == 0 ? 0 : int(std::lround(tasas[tasa - 1] * 100)), redondear(base, 2));
        }
    }
    QMap<int, double> bases;
    for (const auto& [tasa, base] : renglones) bases[tasa] += base;
    return bases;
}

// "1600=6.2;0=30" and back: the figures by rate as the state file keeps them.
QString texto_bases(const QMap<int, double>& bases) {
    QStringList t;
    for (auto it = bases.cbegin(); it != bases.cend(); ++it) t << QString::number(it.key()) + u'=' + QString::number(it.value(), 'g', 17);
    return t.join(u';');
}
QMap<int, double> leer_bases(const QString& texto) {
    QMap<int, double> bases;
    for (const QString& par : texto.split(u';', Qt::SkipEmptyParts)) {
        const qsizetype igual = par.indexOf(u'=');
        if (igual > 0) bases[par.left(igual).toInt()] = par.mid(igual + 1).toDouble();
    }
    return bases;
}

}  // namespace

ImpresoraVirtual::ImpresoraVirtual() = default;

QStringList ImpresoraVirtual::revisar_gramatica(const QStringList& lineas, int modelo) {
    QStringList faltas;
    if (lineas.isEmpty()) return {QStringLiteral("Archivo sin comandos")};
    bool cierre = false;
    bool pagos = false;
    for (int i = 0; i < lineas.size(); ++i) {
        const QString& l = lineas[i];
        bool bien = false;
        if (l == QLatin1String("3") || l == QLatin1String("7")) {
            if (cierre) faltas << QStringLiteral("Línea %1: documento cerrado dos veces").arg(i + 1);
            cierre = true;
            bien = true;
        } else if (l == QLatin1String("101") || (l.startsWith(u'2') && coincide(QStringLiteral("2[0-9A-Za-z]{1,3}[0-9]{17,}"), l))) {
            bien = cierre;
            pagos = true;
        } else if (l.startsWith(QLatin1String("p-")) && coincide(QStringLiteral("p-[0-9]{4,}"), l)) {
            bien = true;
        } else if (cierre) {
            bien = false;
        } else if (modelo == 2) {
            bien = (l.startsWith(QLatin1String("i0")) && coincide(QStringLiteral("i0[1-8].{0,60}"), l)) ||
                   (l.startsWith(u'@') && coincide(QStringLiteral("@.{0,60}"), l)) || coincide(kRenglonModelo2, l);
        } else {
            // (an anchored pattern's fixed start is tested first)
            const bool i = l.startsWith(u'i');
            bien = (i && coincide(QStringLiteral("iS\\*.{0,40}"), l)) || (i && coincide(QStringLiteral("i0[0-9].{0,80}"), l)) ||
                   (i && coincide(QStringLiteral("i[RFID]\\*.{0,40}"), l)) || coincide(kRenglon, l);
        }
        if (!bien) faltas << QStringLiteral("Línea %1: comando no reconocido \"%2\"").arg(i + 1).arg(l);
    }
    if (!cierre) faltas << QStringLiteral("Falta el cierre del documento");
    if (!pagos) faltas << QStringLiteral("Falta la forma de pago");
    return faltas;
}

bool ImpresoraVirtual::fallar() {
    if (fallos_pendientes > 0) {
        --fallos_pendientes;
        return true;
    }
    return false;
}

QString ImpresoraVirtual::responder_documento(const QString& nombre, const QStringList& lineas) {
    if (fallar()) {
        bitacora << QStringLiteral("Error ") + nombre;
        return QStringLiteral("ERROR\r\n") + texto_fallo;
    }
    const QStringList faltas = revisar_gramatica(lineas, modelo);
    if (!faltas.isEmpty()) {
        bitacora << QStringLiteral("Error ") + nombre;
        return QStringLiteral("ERROR\r\n") + faltas.join(QStringLiteral("\r\n"));
    }
    bool nota = false;
    for (const QString& l : lineas)
        if (l.startsWith(u'd') && coincide(QStringLiteral("d[0-3][0-9 -]{8,}.*"), l)) nota = true;
    const int numero = nota ? ++ultima_nota_credito : ++ultima_factura;
    ++documentos_dia;
    bool anulado = false;
    const QMap<int, double> bases = bases_documento(lineas, modelo, tasas, anulado);
    anotar_documento(nota, numero, anulado, bases);
    const QDateTime momento = ahora();
    QString r(122, QLatin1Char(' '));
    poner(r, 1, QStringLiteral("OK"));
    poner(r, 10, nota ? QStringLiteral("NOTA CRED") : QStringLiteral("FACTURA"));
    poner(r, 24, QString::number(numero).rightJustified(8, QLatin1Char('0')));
    poner(r, 33, QStringLiteral("FECHA:") + momento.toString(QStringLiteral("ddMMyyyy")));
    poner(r, 48, QStringLiteral("DOCS:") + QString::number(documentos_dia).rightJustified(4, QLatin1Char('0')));
    poner(r, 80, QStringLiteral("ULT.Z:"));
    poner(r, 89, QString::number(ultimo_z).rightJustified(4, QLatin1Char('0')));
    poner(r, 96, QStringLiteral("SERIAL:"));
    poner(r, 106, serie.left(10).leftJustified(10));
    // The time field: the hours first and the minutes last (the system keeps those four).
    poner(r, 117, momento.toString(QStringLiteral("HH")) + QStringLiteral("h ") + momento.toString(QStringLiteral("mm")));
    bitacora << QStringLiteral("Documento ") + nombre + QLatin1Char(' ') + QString::number(numero);
    return respuesta_corta ? r.left(60) : r;
}

void ImpresoraVirtual::anotar_documento(bool nota, int numero, bool anulado, const QMap<int, double>& bases) {
    if (anulado) {
        ++dia.anulados;
        return;
    }
    int& cantidad = nota ? dia.notas_credito : dia.facturas;
    if (cantidad++ == 0) (nota ? dia.primera_nota : dia.primera_factura) = numero;
    (nota ? dia.ultima_nota : dia.ultima_factura) = numero;
    QMap<int, double>& suma = nota ? dia.devoluciones : dia.ventas;
    for (auto it = bases.cbegin(); it != bases.cend(); ++it) suma[it.key()] += it.value();
}

// The X report prints the day's figures; the Z prints them, closes the day and starts the next.
void ImpresoraVirtual::reporte_diario(bool cierre) {
    if (cierre) {
        ++ultimo_z;
        bitacora << QStringLiteral("Reporte Z ") + QString::number(ultimo_z) + QStringLiteral(" documentos ") +
                        QString::number(documentos_dia);
    } else {
        bitacora << QStringLiteral("Reporte X documentos ") + QString::number(documentos_dia);
    }
    const QDateTime momento = ahora();
    const auto numero = [](int n, int ancho) { return QString::number(n).rightJustified(ancho, QLatin1Char('0')); };
    papel << (cierre ? QStringLiteral("REPORTE Z ") + numero(ultimo_z, 4) : QStringLiteral("REPORTE X"))
          << QStringLiteral("SERIAL ") + serie
          << QStringLiteral("FECHA ") + momento.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" HORA ") +
                 momento.toString(QStringLiteral("HH:mm"));
    const auto documentos = [&](const QString& titulo, int cantidad, int primera, int ultima) {
        QString t = titulo + u' ' + QString::number(cantidad);
        if (cantidad > 0) t += QStringLiteral(" DESDE ") + numero(primera, 8) + QStringLiteral(" HASTA ") + numero(ultima, 8);
        papel << t;
    };
    documentos(QStringLiteral("FACTURAS"), dia.facturas, dia.primera_factura, dia.ultima_factura);
    documentos(QStringLiteral("NOTAS DE CREDITO"), dia.notas_credito, dia.primera_nota, dia.ultima_nota);
    papel << QStringLiteral("DOCUMENTOS ANULADOS ") + QString::number(dia.anulados);
    // the exempt amount, then the programmed rates and any other rate sold, each with its IVA
    const auto bloque = [&](const QString& titulo, const QMap<int, double>& bases) {
        QList<int> alicuotas;
        for (const double t : tasas) alicuotas << int(std::lround(t * 100));
        for (auto it = bases.cbegin(); it != bases.cend(); ++it)
            if (it.key() != 0 && !alicuotas.contains(it.key())) alicuotas << it.key();
        double total = bases.value(0);
        papel << titulo << QStringLiteral("EXENTO ") + formatear_decimales(bases.value(0));
        for (const int a : alicuotas) {
            const double base = bases.value(a), iva = redondear(base * a / 10000, 2);
            total += base + iva;
            papel << QStringLiteral("BASE ") + formatear_decimales(a / 100.0) + QStringLiteral("% ") + formatear_decimales(base) +
                         QStringLiteral(" IVA ") + formatear_decimales(iva);
        }
        papel << QStringLiteral("TOTAL ") + titulo + u' ' + formatear_decimales(total);
    };
    bloque(QStringLiteral("VENTAS"), dia.ventas);
    bloque(QStringLiteral("DEVOLUCIONES"), dia.devoluciones);
    papel << QStringLiteral("ULTIMO Z ") + numero(ultimo_z, 4);
    if (cierre) {
        documentos_dia = 0;
        dia = CifrasDia{};
    }
}

int ImpresoraVirtual::atender_carpeta(const QString& carpeta) {
    QDir dir(carpeta);
    int tomados = 0;
    static const QRegularExpression documento(QStringLiteral("^(.+)_(-?[0-9]+)\\.txt$"));
    // One pass over the folder: the command files and the replies beside them. A document
    // already answered is left out before the files are put in name order, so a folder that
    // keeps every document printed costs one listing. As a folder's name filters, letter case
    // is ignored and hidden files are left out; whether a name left is a file is asked last,
    // and a reply is any entry of the name.
    QStringList archivos;
    auto siempre_tomado = [](const QString& nombre) {
        return nombre.compare(QStringLiteral("ReporteX.txt"), Qt::CaseInsensitive) == 0 ||
               nombre.compare(QStringLiteral("ReporteZ.txt"), Qt::CaseInsensitive) == 0 ||
               nombre.startsWith(QStringLiteral("Reimprimir"), Qt::CaseInsensitive);
    };
#ifdef Q_OS_UNIX
    // (the folder keeps growing while documents are printed: its names are compared as bytes and
    // only those left are converted)
    // The names are kept in one buffer (an entry's start and length), with no allocation per name.
    std::string nombres;
    nombres.reserve(16384);
    std::vector<std::pair<std::size_t, std::size_t>> comandos, respondidos;
    // the commands the listing tells are plain files (no need to ask again)
    std::vector<bool> comando_archivo;
    if (DIR* d = ::opendir(QFile::encodeName(carpeta).constData())) {
        while (const dirent* e = ::readdir(d)) {
            const std::string_view n(e->d_name);
            auto termina_en = [&n](std::string_view fin) {
                if (n.size() < fin.size()) return false;
                for (std::size_t i = 0; i < fin.size(); ++i) {
                    char a = n[n.size() - fin.size() + i];
                    if (a >= 'A' && a <= 'Z') a = char(a - 'A' + 'a');
                    if (a != fin[i]) return false;
                }
                return true;
            };
            if (n.empty() || n[0] == '.') continue;
            const bool comando = termina_en(".txt");
            if (!comando && !(termina_en(".txt.dat") && n.substr(n.size() - 4) == ".dat")) continue;
            const std::string_view clave = comando ? n : n.substr(0, n.size() - 4);
            (comando ? comandos : respondidos).emplace_back(nombres.size(), clave.size());
            if (comando) comando_archivo.push_back(e->d_type == DT_REG);
            nombres.append(clave);
        }
        ::closedir(d);
    }
    const auto nombre_en = [&nombres](const std::pair<std::size_t, std::size_t>& e) {
        return std::string_view(nombres).substr(e.first, e.second);
    };
    // The replies' roots in an open-addressing table of their places (a folder of every document
    // printed is listed once a document: no sort of its names, no allocation per name).
    std::size_t ranuras = 16;
    while (ranuras < respondidos.size() * 2) ranuras *= 2;
    std::vector<std::uint32_t> tabla(ranuras, 0);
    const std::hash<std::string_view> dispersion;
    for (std::size_t i = 0; i < respondidos.size(); ++i) {
        std::size_t k = dispersion(nombre_en(respondidos[i])) & (ranuras - 1);
        while (tabla[k] != 0) k = (k + 1) & (ranuras - 1);
        tabla[k] = std::uint32_t(i + 1);
    }
    const auto tiene_respuesta = [&](std::string_view n) {
        for (std::size_t k = dispersion(n) & (ranuras - 1); tabla[k] != 0; k = (k + 1) & (ranuras - 1))
            if (nombre_en(respondidos[tabla[k] - 1]) == n) return true;
        return false;
    };
    for (std::size_t i = 0; i < comandos.size(); ++i) {
        const std::string_view n = nombre_en(comandos[i]);
        // (every file taken even when answered begins with an "r")
        const bool respondido = tiene_respuesta(n);
        if (respondido && n[0] != 'r' && n[0] != 'R') continue;
        const QString nombre = QFile::decodeName(QByteArray(n.data(), qsizetype(n.size())));
        if (respondido && !siempre_tomado(nombre)) continue;
        // whether it is a file asked only when the listing did not tell (links and file systems
        // that do not say), as for the names of other systems below
        if (comando_archivo[i] || QFileInfo(dir.filePath(nombre)).isFile()) archivos << nombre;
    }
#else
    QSet<QString> respondidos;
    for (QDirIterator it(carpeta, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot); it.hasNext();) {
        it.next();
        const QString nombre = it.fileName();
        if (nombre.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive))
            archivos << nombre;
        else if (nombre.endsWith(QLatin1String(".txt.dat"), Qt::CaseInsensitive) && nombre.endsWith(QLatin1String(".dat")))
            respondidos.insert(nombre.chopped(4));
    }
    archivos.erase(std::remove_if(archivos.begin(), archivos.end(),
                                  [&](const QString& nombre) { return respondidos.contains(nombre) && !siempre_tomado(nombre); }),
                   archivos.end());
    archivos.erase(std::remove_if(archivos.begin(), archivos.end(),
                                  [&](const QString& nombre) { return !QFileInfo(dir.filePath(nombre)).isFile(); }),
                   archivos.end());
#endif
    std::sort(archivos.begin(), archivos.end());
    for (const QString& nombre : archivos) {
        const QString ruta = dir.filePath(nombre);
        if (nombre.compare(QStringLiteral("ReporteX.txt"), Qt::CaseInsensitive) == 0 ||
            nombre.compare(QStringLiteral("ReporteZ.txt"), Qt::CaseInsensitive) == 0) {
            const TextoLeido t = leer_archivo_texto(ruta);
            const QString comando = t.lineas.isEmpty() ? QString() : t.lineas.first().texto.trimmed();
            if (comando == QLatin1String("I0X") || comando == QLatin1String("I0Z"))
                reporte_diario(comando == QLatin1String("I0Z"));
            else
                bitacora << QStringLiteral("Comando rechazado ") + nombre;
            QFile::remove(ruta);
            ++tomados;
            continue;
        }
        if (nombre.startsWith(QStringLiteral("Reimprimir"), Qt::CaseInsensitive)) {
            const TextoLeido t = leer_archivo_texto(ruta);
            bitacora << QStringLiteral("Reimprimir ") + (t.lineas.isEmpty() ? QString() : t.lineas.first().texto.trimmed());
            QFile::remove(ruta);
            ++tomados;
            continue;
        }
        const auto m = documento.match(nombre);
        if (!m.hasMatch() || QFile::exists(ruta + QStringLiteral(".dat")) || silencio) continue;
        if (demora_ms > 0) {
            const QDateTime ahora_real = QDateTime::currentDateTimeUtc();
            if (!vistos_.contains(ruta)) vistos_.insert(ruta, ahora_real);
            if (vistos_.value(ruta).msecsTo(ahora_real) < demora_ms) continue;
        }
        vistos_.remove(ruta);
        const TextoLeido t = leer_archivo_texto(ruta);
        QStringList lineas;
        for (const LineaArchivo& l : t.lineas) lineas << l.texto;
        const QString r = responder_documento(m.captured(1) + QLatin1Char('_') + m.captured(2), lineas);
        escribir_archivo_fiscal(ruta + QStringLiteral(".dat"), r.split(QStringLiteral("\r\n")));
        ++tomados;
    }
    return tomados;
}

void ImpresoraVirtual::cargar_estado(const QString& archivo) {
    if (!QFile::exists(archivo)) return;
    QSettings s(archivo, QSettings::IniFormat);
    serie = s.value(QStringLiteral("serie"), serie).toString();
    ultima_factura = s.value(QStringLiteral("ultima_factura"), ultima_factura).toInt();
    ultima_nota_credito = s.value(QStringLiteral("ultima_nota_credito"), ultima_nota_credito).toInt();
    ultimo_z = s.value(QStringLiteral("ultimo_z"), ultimo_z).toInt();
    documentos_dia = s.value(QStringLiteral("documentos_dia"), documentos_dia).toInt();
    s.beginGroup(QStringLiteral("dia"));
    dia.facturas = s.value(QStringLiteral("facturas")).toInt();
    dia.primera_factura = s.value(QStringLiteral("primera_factura")).toInt();
    dia.ultima_factura = s.value(QStringLiteral("ultima_factura")).toInt();
    dia.notas_credito = s.value(QStringLiteral("notas_credito")).toInt();
    dia.primera_nota = s.value(QStringLiteral("primera_nota")).toInt();
    dia.ultima_nota = s.value(QStringLiteral("ultima_nota")).toInt();
    dia.anulados = s.value(QStringLiteral("anulados")).toInt();
    dia.ventas = leer_bases(s.value(QStringLiteral("ventas")).toString());
    dia.devoluciones = leer_bases(s.value(QStringLiteral("devoluciones")).toString());
    s.endGroup();
}

void ImpresoraVirtual::guardar_estado(const QString& archivo) const {
    QSettings s(archivo, QSettings::IniFormat);
    s.setValue(QStringLiteral("serie"), serie);
    s.setValue(QStringLiteral("ultima_factura"), ultima_factura);
    s.setValue(QStringLiteral("ultima_nota_credito"), ultima_nota_credito);
    s.setValue(QStringLiteral("ultimo_z"), ultimo_z);
    s.setValue(QStringLiteral("documentos_dia"), documentos_dia);
    s.beginGroup(QStringLiteral("dia"));
    s.setValue(QStringLiteral("facturas"), dia.facturas);
    s.setValue(QStringLiteral("primera_factura"), dia.primera_factura);
    s.setValue(QStringLiteral("ultima_factura"), dia.ultima_factura);
    s.setValue(QStringLiteral("notas_credito"), dia.notas_credito);
    s.setValue(QStringLiteral("primera_nota"), dia.primera_nota);
    s.setValue(QStringLiteral("ultima_nota"), dia.ultima_nota);
    s.setValue(QStringLiteral("anulados"), dia.anulados);
    s.setValue(QStringLiteral("ventas"), texto_bases(dia.ventas));
    s.setValue(QStringLiteral("devoluciones"), texto_bases(dia.devoluciones));
    s.endGroup();
    s.sync();
}

// ---- port calls

int ImpresoraVirtual::OpenFpctrl(QString& puerto) {
    bitacora << QStringLiteral("OpenFpctrl ") + puerto;
    if (fallar()) return 0;
    puerto_abierto = true;
    return 1;
}

int ImpresoraVirtual::CloseFpctrl() {
    bitacora << QStringLiteral("CloseFpctrl");
    puerto_abierto = false;
    return 1;
}

int ImpresoraVirtual::CheckFprinter() {
    bitacora << QStringLiteral("CheckFprinter");
    return fallos_pendientes > 0 ? 0 : 1;
}

int ImpresoraVirtual::SendCmd(int& estado, int& error, const QString& comando) {
    bitacora << QStringLiteral("SendCmd ") + comando;
    if (fallar()) {
        estado = 0;
        error = 5;
        return 0;
    }
    const bool valido = comando == QLatin1String("I0X") || comando == QLatin1String("I0Z") || comando == QLatin1String("E") ||
                        comando == QLatin1String("7") || coincide(QStringLiteral("I[23]A[0-9]{12}"), comando) ||
                        coincide(QStringLiteral("R[Ff][0-9]{14}"), comando);
    if (!valido) {
        estado = 0;
        error = 1;
        return 0;
    }
    if (comando == QLatin1String("I0X") || comando == QLatin1String("I0Z")) reporte_diario(comando == QLatin1String("I0Z"));
    if (comando == QLatin1String("7")) documento_abierto = false;
    estado = 4;
    error = 0;
    return 1;
}

int ImpresoraVirtual::UploadReportCmd(int& estado, int& error, const QString& comando, const QString& archivo) {
    bitacora << QStringLiteral("UploadReportCmd ") + comando + QLatin1Char(' ') + archivo;
    if (fallar() || !(coincide(QStringLiteral("U[23]A[0-9]{12}"), comando) || coincide(QStringLiteral("U4F[0-9]+"), comando))) {
        estado = 0;
        error = 1;
        return 0;
    }
    QStringList lineas;
    if (comando.startsWith(QStringLiteral("U3A"))) {
        const int desde = comando.mid(3, 6).toInt(), hasta = comando.mid(9, 6).toInt();
        lineas << QStringLiteral("REPORTE DE MEMORIA FISCAL POR NUMERO DE Z") << QStringLiteral("SERIAL ") + serie;
        for (int z = desde; z <= hasta && z <= ultimo_z; ++z) lineas << QStringLiteral("Z %1").arg(z, 6, 10, QLatin1Char('0'));
    } else if (comando.startsWith(QStringLiteral("U2A"))) {
        lineas << QStringLiteral("REPORTE DE MEMORIA FISCAL POR FECHA") << QStringLiteral("SERIAL ") + serie
               << QStringLiteral("DESDE ") + comando.mid(3, 6) + QStringLiteral(" HASTA ") + comando.mid(9, 6)
               << QStringLiteral("ULTIMO Z %1").arg(ultimo_z, 6, 10, QLatin1Char('0'));
    } else {
        lineas << QStringLiteral("FACTURAS DE LA MEMORIA DE AUDITORIA") << QStringLiteral("SERIAL ") + serie
               << QStringLiteral("RANGO ") + comando.mid(3);
    }
    const QString carpeta = carpeta_reportes.isEmpty() ? carpeta_datos() : carpeta_reportes;
    if (!escribir_archivo_texto(QDir(carpeta).filePath(archivo), lineas)) {
        estado = 0;
        error = 2;
        return 0;
    }
    estado = 4;
    error = 0;
    return -1;
}

// ---- control operations

bool ImpresoraVirtual::iniciar_documento() {
    bitacora << QStringLiteral("0x60030051");
    documento_abierto = false;
    renglones_abiertos_ = 0;
    bases_abiertas_.clear();
    numero_impreso_.clear();
    return true;
}

QString ImpresoraVirtual::numero_serie() {
    bitacora << QStringLiteral("0x68030034");
    return serie;
}

bool ImpresoraVirtual::abrir_factura(const QString& nombre, const QString& rif) {
    bitacora << QStringLiteral("0x6003003D|") + nombre + QLatin1Char('|') + rif;
    if (fallar()) return false;
    documento_abierto = true;
    nota_abierta_ = false;
    return true;
}

bool ImpresoraVirtual::abrir_nota_credito(const QString& nombre, const QString& rif, const QString& tipo, const QString& factura,
                                          const QString& serie_origen, const QString& fecha, const QString& hora) {
    bitacora << QStringList{QStringLiteral("0x6003003D"), nombre, rif, tipo, factura, serie_origen, fecha, hora}.join(QLatin1Char('|'));
    if (fallar()) return false;
    documento_abierto = true;
    nota_abierta_ = true;
    return true;
}

bool ImpresoraVirtual::imprimir_texto(const QString& texto, int atributo) {
    bitacora << QStringLiteral("0x60030041|") + texto + QLatin1Char('|') + QString::number(atributo);
    return documento_abierto;
}

bool ImpresoraVirtual::vender(const QString& descripcion, int atributo, const QString& cantidad, const QString& precio,
                              const QString& porcentaje_iva) {
    bitacora << QStringList{QStringLiteral("0x60030040"), descripcion, QString::number(atributo), cantidad, precio, porcentaje_iva}
                    .join(QLatin1Char('|'));
    if (!documento_abierto) return false;
    ++renglones_abiertos_;
    bases_abiertas_[int(std::lround(porcentaje_iva.toDouble() * 100))] += redondear(cantidad.toDouble() * precio.toDouble(), 2);
    return true;
}

bool ImpresoraVirtual::aplicar_descuento(const QString& porcentaje) {
    bitacora << QStringLiteral("0x60030044|") + porcentaje;
    if (!documento_abierto) return false;
    for (double& base : bases_abiertas_) base = redondear(base * (1 - porcentaje.toDouble() / 100), 2);
    return true;
}

bool ImpresoraVirtual::subtotal() {
    bitacora << QStringLiteral("0x6003003F");
    return documento_abierto;
}

bool ImpresoraVirtual::cerrar_documento() {
    bitacora << QStringLiteral("0x6003003E");
    if (!documento_abierto) return false;
    const int numero = nota_abierta_ ? ++ultima_nota_credito : ++ultima_factura;
    numero_impreso_ = QString::number(numero).rightJustified(8, QLatin1Char('0'));
    documento_abierto = false;
    ++documentos_dia;
    anotar_documento(nota_abierta_, numero, false, bases_abiertas_);
    bases_abiertas_.clear();
    return true;
}

bool ImpresoraVirtual::terminar(const QString& opcion) {
    bitacora << QStringLiteral("0x60030052|") + opcion;
    return !numero_impreso_.isEmpty();
}

QString ImpresoraVirtual::numero_fiscal() {
    bitacora << QStringLiteral("0x6803002D");
    return numero_impreso_;
}

bool ImpresoraVirtual::reporte(const QString& clase) {
    bitacora << QStringLiteral("0x60030048|") + clase;
    if (clase != QLatin1String("X") && clase != QLatin1String("Z")) return false;
    reporte_diario(clase == QLatin1String("Z"));
    return true;
}

ImpresoraVirtual& impresora_virtual() {
    static ImpresoraVirtual i;
    return i;
}

}  // namespace morvel
