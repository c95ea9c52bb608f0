#include "fiscal/intercambio_fiscal.h"

#include "core/db/unidad_trabajo.h"
#include "core/ajustes_empresa.h"
#include "core/archivos_texto.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/negocio/igtf.h"
#include "core/rutinas/numeros_control.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <array>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif


namespace morvel {

namespace {

bool espera_cancelada = false;
std::function<void()>& atencion_espera() {
    static std::function<void()> f;
    return f;
}
std::function<void(bool)>& aviso_espera() {
    static std::function<void(bool)> f;
    return f;
}

enum class FinEspera { Respuesta, Agotada, Cancelada };

// Waits for the reply file without spinning: a timer tests it a few times a second while the
// windows go on processing their events.
FinEspera esperar_respuesta(const QString& ruta) {
    // The bound is read only when the reply is not there at the first test; it counts from the
    // start of the wait.
    QElapsedTimer desde;
    desde.start();
    QDeadlineTimer limite = QDeadlineTimer::Forever;
    bool limite_leido = false;
    espera_cancelada = false;
    if (aviso_espera()) aviso_espera()(true);
    FinEspera fin = FinEspera::Agotada;
    auto probar = [&]() -> bool {
        if (atencion_espera()) atencion_espera()();
        if (!archivo_disponible(ruta).isEmpty()) {
            fin = FinEspera::Respuesta;
            return true;
        }
        if (espera_cancelada) {
            fin = FinEspera::Cancelada;
            return true;
        }
        if (!limite_leido) {
            const int segundos = std::max(1, a_entero(leer_ajuste(QStringLiteral("Pavlond"), QStringLiteral("RegFis"),
                                                                  QStringLiteral("EsperaRespuesta"), 60)));
            limite = QDeadlineTimer(std::max<qint64>(0, qint64(segundos) * 1000 - desde.elapsed()));
            limite_leido = true;
        }
        if (limite.hasExpired()) {
            fin = FinEspera::Agotada;
            return true;
        }
        return false;
    };
    if (!probar()) {
        QEventLoop bucle;
        QTimer reloj;
        reloj.setInterval(50);
        QObject::connect(&reloj, &QTimer::timeout, &bucle, [&] {
            if (probar()) bucle.quit();
        });
        reloj.start();
        bucle.exec();
    }
    espera_cancelada = false;
    if (aviso_espera()) aviso_espera()(false);
    return fin;
}

void escribir_comando(const QString& ruta, const QStringList& lineas) {
    QStringList limpias;
    limpias.reserve(lineas.size());
    for (QString l : lineas) limpias << limpiar_texto_fiscal(l);
    QString error;
    if (!escribir_archivo_fiscal(ruta, limpias, &error))
        throw ErrorFiscal(QStringLiteral("No se pudo escribir el archivo de la impresora fiscal ") +
                          QDir::toNativeSeparators(ruta) + QStringLiteral(": ") + error);
}

}  // namespace

ComandosFiscales& comandos_fiscales() {
    static ComandosFiscales c;
    return c;
}

int cantidad_lineas_fiscales() { return int(comandos_fiscales().lineas_fiscales.size()); }

void agregar_lineas_fiscales(int cantidad) {
    QStringList& l = comandos_fiscales().lineas_fiscales;
    if (cantidad < 0) {
        for (int i = 0; i < -cantidad && !l.isEmpty(); ++i) l.removeLast();
        return;
    }
    for (int i = 0; i < cantidad; ++i) l << QString();
}

void agregar_linea_fiscal(const QString& linea) { comandos_fiscales().lineas_fiscales << linea; }

ErrorFiscal::ErrorFiscal(const QString& mensaje) : std::runtime_error(mensaje.toStdString()), mensaje_(mensaje) {}

QString carpeta_fiscal() {
    QString base = empresa().ruta_fiscal;
    base.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (base.endsWith(QLatin1Char('/'))) base.chop(1);
    return base + QStringLiteral("/fiscal");
}

QString archivo_comando_fiscal(const QString& tipo, qlonglong numero) {
    return carpeta_fiscal() + QLatin1Char('/') + tipo + QLatin1Char('_') + QString::number(numero) + QStringLiteral(".txt");
}

QString limpiar_texto_fiscal(QString& linea) {
    if (linea.startsWith(QLatin1Char('"')) || linea.startsWith(QLatin1Char('#')) || linea.startsWith(QStringLiteral("iD")) ||
        linea.startsWith(QStringLiteral("p-")))
        return linea;
    static const std::pair<const char16_t*, const char16_t*> cambios[] = {
        {u"á", u"a"}, {u"é", u"e"}, {u"í", u"i"}, {u"ó", u"o"}, {u"ú", u"u"}, {u"ñ", u"n"},
        {u"Á", u"A"}, {u"É", u"E"}, {u"Í", u"I"}, {u"Ó", u"O"}, {u"Ú", u"U"}, {u"Ñ", u"N"},
        {u"-", u" "}, {u"/", u" "}, {u"º", u" "}, {u"+", u" "},
        {u"#", u""}, {u"(", u""}, {u")", u""}, {u"°", u""}, {u"\\", u""}, {u"%", u""}, {u"'", u""}, {u"ª", u""},
        {u"À", u""}, {u"\"", u""}, {u"\r", u""}, {u"\n", u""},
        {u"²", u"2"}, {u"½", u"0.5"}, {u"¾", u"0.75"}, {u"¼", u"0.25"},
    };
    // Every entry replaces one character and no replacement holds a character of the table, so
    // one pass over the line gives what replacing each entry in turn gives. Every character
    // replaced lies below 256: the table is one slot a code (none: the character stays).
    static const std::array<const char16_t*, 256> tabla = [] {
        std::array<const char16_t*, 256> t{};
        for (const auto& [de, a] : cambios) {
            Q_ASSERT(de[0] < 256);
            if (de[0] < 256) t[de[0]] = a;
        }
        return t;
    }();
    const auto cambio = [](QChar ch) { return ch.unicode() < 256 ? tabla[ch.unicode()] : nullptr; };
    qsizetype i = 0;
    while (i < linea.size() && !cambio(linea[i])) ++i;
    if (i == linea.size()) return linea;
    QString limpia = linea.left(i);
    limpia.reserve(linea.size() + 8);
    for (; i < linea.size(); ++i) {
        if (const char16_t* a = cambio(linea[i]))
            limpia += QStringView(a);
        else
            limpia += linea[i];
    }
    linea = limpia;
    return linea;
}

bool escribir_archivo_fiscal(const QString& ruta, const QStringList& lineas, QString* error) {
    return escribir_archivo_texto(ruta, lineas, CodigoPagina::Windows1252, error, false);
}

QString archivo_disponible(const QString& ruta) {
    if (ruta.isEmpty()) return QString();
#ifdef Q_OS_UNIX
    // One call: opened for appending without creating it (a missing file, a folder or one that
    // cannot be written is not available), as the test of its existence and the open below.
    const int fd = ::open(QFile::encodeName(ruta).constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0) return QString();
    ::close(fd);
    return ruta;
#else
    if (!QFile::exists(ruta)) return QString();
    QFile f(ruta);
    if (!f.open(QIODevice::Append)) return QString();
    f.close();
    return ruta;
#endif
}

QString leer_archivo_completo(const QString& ruta) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) return QString();
    return decodificar_archivo(f.readAll());
}

QString leer_lineas_archivo(const QString& ruta) {
    if (ruta.isEmpty()) return QString();
    const TextoLeido t = leer_archivo_texto(ruta);
    if (!t.correcto) return QString();
    QString r;
    for (const LineaArchivo& l : t.lineas) r += QLatin1Char(' ') + l.texto + QStringLiteral("\r\n");
    return r;
}

QString borrar_archivo(const QString& ruta) {
    if (ruta.isEmpty() || !QFile::exists(ruta)) return QString();
    QFile f(ruta);
    f.setPermissions(f.permissions() | QFileDevice::WriteOwner);
    if (!f.remove()) return f.errorString();
    return QString();
}

void cancelar_espera_fiscal() { espera_cancelada = true; }
void fijar_atencion_espera_fiscal(std::function<void()> atencion) { atencion_espera() = std::move(atencion); }
void fijar_aviso_espera_fiscal(std::function<void(bool)> aviso) { aviso_espera() = std::move(aviso); }

void intercambiar_archivo_fiscal(const QString& tipo, qlonglong numero) {
    Traspaso& t = traspaso();
    const QString comando = archivo_comando_fiscal(tipo, numero);
    const QString respuesta_ruta = comando + QStringLiteral(".dat");
    const QStringList lineas = comandos_fiscales().lineas_fiscales;
    const bool anulacion = lineas.contains(QStringLiteral("7"));
    for (;;) {
        t.fiscal_estado = 1;
        // A reply left by an earlier exchange of the same document is not this one's answer.
        if (!borrar_archivo(respuesta_ruta).isEmpty() && QFile::exists(respuesta_ruta)) {
            t.fiscal_estado = -1;
            throw ErrorFiscal(QStringLiteral("No se pudo borrar la respuesta anterior de la impresora fiscal ") +
                              QDir::toNativeSeparators(respuesta_ruta));
        }
        try {
            escribir_comando(comando, lineas);
        } catch (...) {
            t.fiscal_estado = -1;
            throw;
        }
        const FinEspera fin = esperar_respuesta(respuesta_ruta);
        QString detalle;
        if (fin == FinEspera::Respuesta) {
            const QString respuesta = leer_archivo_completo(respuesta_ruta);
            if (respuesta.left(5).toUpper() != QStringLiteral("ERROR")) {
                const QString nro = respuesta.mid(23, 8);
                const QString maquina = respuesta.mid(105, 10);
                const QString hora = respuesta.mid(116, 6);
                // dirigido holds 250 characters; the fields read later lie well inside them.
                conexion().ejecutar(QStringLiteral("UPDATE encventa SET nro_fact_z = ?, nro_maquina = ?, dirigido = ?, impreso = ?, "
                                                   "hora = ? WHERE tipo_doc = ? AND numero = ?"),
                                    {nro, maquina, respuesta.left(250), int(sesion().dialecto_verdadero),
                                     hora.left(2) + QLatin1Char(':') + hora.right(2), tipo, numero});
                t.fiscal_estado = 1;
                return;
            }
            detalle = leer_lineas_archivo(respuesta_ruta);
        } else if (fin == FinEspera::Agotada) {
            detalle = QStringLiteral("La impresora fiscal no respondió a tiempo");
        } else {
            detalle = QStringLiteral("Se canceló la espera de la impresora fiscal");
        }
        t.fiscal_estado = -1;
        const bool reintentar =
            ui().pregunta_sencilla(QCoreApplication::applicationName(),
                          QStringLiteral("Ocurrió algo!! ") + detalle + QStringLiteral(", ¿Desea Reintentar?")) == Respuesta::Si;
        borrar_archivo(respuesta_ruta);
        if (fin != FinEspera::Respuesta) {
            // Nobody took the command file: it must not be printed after the user gave up or
            // printed twice when it is written again.
            borrar_archivo(comando);
        }
        QCoreApplication::processEvents();
        if (reintentar) continue;
        if (!anulacion) revertir_documento_fiscal(tipo, numero);
        t.fiscal_estado = -1;
        return;
    }
}

bool revertir_documento_fiscal(const QString& tipo, qlonglong numero) {
    Conexion& c = conexion();
    try {
        unidad_de_trabajo(c, [&] {
            int numcontrol = 0;
            {
                Recordset rs;
                rs.abrir(QStringLiteral("SELECT numcontrol FROM encventa WHERE tipo_doc = ? AND numero = ?"), {tipo, numero});
                if (!rs.eof()) numcontrol = rs.entero(QStringLiteral("numcontrol"));
            }
            c.ejecutar(QStringLiteral("DELETE FROM renventa WHERE tipo_doc = ? AND numero = ?"), {tipo, numero});
            c.ejecutar(QStringLiteral("DELETE FROM encventa WHERE tipo_doc = ? AND numero = ?"), {tipo, numero});
            borrar_igtf_documento(tipo, int(numero), QString(), QString());
            c.ejecutar(QStringLiteral("UPDATE encventa SET tipo_doca = tipo_doc, numeroa = numero WHERE tipo_doca = ? AND numeroa = ?"),
                       {tipo, numero});
            // The control number goes back only while no later document has taken the next one.
            if (numcontrol > 0) {
                QString serie = tipo;
                nro_control_actual_tipo_doc(serie);
                c.ejecutar(QStringLiteral("UPDATE tipo_doc SET td_nro_control = td_nro_control - 1 WHERE td_tipo = ? AND td_nro_control = ?"),
                           {serie, numcontrol});
            }
            QList<int> recibos;
            {
                Recordset rs;
                rs.abrir(QStringLiteral("SELECT DISTINCT id_mov FROM ren_cxc WHERE tipo_doc = ? AND numero = ?"), {tipo, numero});
                for (; !rs.eof(); rs.siguiente()) recibos << rs.entero(QStringLiteral("id_mov"));
            }
            for (int id : recibos) {
                c.ejecutar(QStringLiteral("DELETE FROM ren_cxc WHERE id_mov = ?"), {id});
                c.ejecutar(QStringLiteral("DELETE FROM enc_cxc WHERE id_mov = ?"), {id});
            }
        });
        return true;
    } catch (const ErrorBD&) {
        return false;
    }
}

}  // namespace morvel
