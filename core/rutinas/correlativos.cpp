#include "core/rutinas/correlativos.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/numeros.h"
#include "core/rutinas/sql_comun.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace morvel {

namespace {

// A whole number in the 32-bit range written with digits only.
bool entero_32(const QString& s, qint64& n) {
    if (s.isEmpty()) return false;
    for (QChar c : s)
        if (!c.isDigit() || c.unicode() > '9') return false;
    bool ok = false;
    n = s.toLongLong(&ok);
    return ok && n <= std::numeric_limits<qint32>::max();
}

// Formats n with a mask whose "0" are padded digit positions and "#" optional ones; other
// characters are copied; a number with more digits than the mask is written whole.
QString formatear_con_mascara(const QString& numero, const QString& mascara) {
    if (mascara.isEmpty()) return numero;
    QString digitos = numero;
    QString r;
    int primera = -1;
    for (int i = 0; i < mascara.size(); ++i)
        if (mascara[i] == QLatin1Char('0') || mascara[i] == QLatin1Char('#')) { primera = i; break; }
    if (primera < 0) return mascara + numero;
    for (int i = mascara.size() - 1; i >= 0; --i) {
        QChar m = mascara[i];
        if (m == QLatin1Char('0') || m == QLatin1Char('#')) {
            QString d;
            if (!digitos.isEmpty()) {
                d = digitos.right(1);
                digitos.chop(1);
            } else if (m == QLatin1Char('0')) {
                d = QStringLiteral("0");
            }
            if (i == primera) d = digitos + d;  // the digits left over go in front
            r.prepend(d);
        } else {
            r.prepend(m);
        }
    }
    return r;
}

QString texto_de_numero(double v) {
    if (std::fabs(v) < 9e15 && v == std::floor(v)) return QString::number(qint64(v));
    return QString::number(v, 'f', 0);
}

// Successor of a value read as a number (the first rule of the next-code routines).
QString siguiente_numerico(const QVariant& maximo) { return texto_de_numero(a_numero(maximo) + 1); }

QString correlativo_desde(const QString& columna, const QVariant& valor) {
    const QString v = a_texto(valor);
    if (!valor.isNull() && v.compare(QLatin1String("N/A"), Qt::CaseInsensitive) != 0)
        return incrementar_correlativo(v, int(v.size()));
    const QString c = columna.toLower();
    if (c == QLatin1String("codart")) return QStringLiteral("000001");
    if (c == QLatin1String("codpro")) return QStringLiteral("000000001");
    if (c == QLatin1String("numcompra") || c == QLatin1String("numventa")) return QStringLiteral("0000000001");
    if (c == QLatin1String("comping")) return QStringLiteral("N/A");
    return QString();
}

// Maximum of a next-code query: the first column of the first row (Null when none).
QVariant leer_maximo(const QString& sql, const QVariantList& valores = {}) {
    Recordset rs;
    rs.abrir(sql + bloqueo_lectura(), valores);
    return rs.eof() ? QVariant() : rs.campo(0);
}

int ultimo_id(const QString& columna, const QString& tabla) {
    return a_entero(leer_maximo(QStringLiteral("SELECT MAX(%1) FROM %2").arg(columna, tabla)));
}

}  // namespace

QString siguiente_correlativo(const QString& columna) {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT MAX(%1) AS valor FROM cy_correlativos").arg(columna));
    return correlativo_desde(columna, rs.eof() ? QVariant() : rs.campo(0));
}

void guardar_correlativo(const QString& columna, const QString& valor) {
    try {
        conexion().ejecutar(QStringLiteral("UPDATE cy_correlativos SET %1 = ?").arg(columna), {valor});
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

QString reservar_correlativo(const QString& columna) {
    for (int intento = 0; intento < 50; ++intento) {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT %1 AS valor FROM cy_correlativos").arg(columna) + bloqueo_lectura());
        if (rs.eof()) throw ErrorBD(QStringLiteral("La tabla cy_correlativos no tiene su fila de contadores"));
        const QVariant actual = rs.campo(0);
        rs.cerrar();
        // The successor as siguiente_correlativo gives it; "N/A" is a counter that is off.
        const QString siguiente = correlativo_desde(columna, actual).trimmed();
        if (siguiente.compare(QLatin1String("N/A"), Qt::CaseInsensitive) == 0) return siguiente;
        // The counter keeps the plain number taken ("0000043" is followed by 0000044, stored
        // "44"); a counter that gives no number (Null or "N/A" where the column has no start)
        // holds 0, so that the next one is 1.
        bool numero = false;
        const qlonglong n = siguiente.toLongLong(&numero);
        const QString guardado = numero ? QString::number(n) : QStringLiteral("0");
        const int filas = actual.isNull()
                              ? conexion().ejecutar(QStringLiteral("UPDATE cy_correlativos SET %1 = ? WHERE %1 IS NULL").arg(columna),
                                                    {guardado})
                              : conexion().ejecutar(QStringLiteral("UPDATE cy_correlativos SET %1 = ? WHERE %1 = ?").arg(columna),
                                                    {guardado, actual});
        if (filas > 0) return siguiente;
        // another workstation advanced the counter in between: read it again
    }
    throw ErrorBD(QStringLiteral("No se pudo tomar el siguiente número de %1").arg(columna));
}

int largo_prefijo_no_numerico(const QString& texto, int n) {
    const int limite = qMin(n, int(texto.size()));
    for (int i = 0; i < limite; ++i) {
        if (texto[i].unicode() >= '0' && texto[i].unicode() <= '9') return i;
    }
    return 0;
}

QString incrementar_correlativo(const QString& texto, int ancho) {
    const int p = largo_prefijo_no_numerico(texto, ancho);
    const QString cola = texto.right(qMax(0, ancho - p));
    qint64 n = 1;
    bool ok = false;
    const double d = cola.trimmed().toDouble(&ok);
    if (ok && !cola.trimmed().isEmpty()) {
        if (std::fabs(d) > double(std::numeric_limits<qint32>::max())) throw ErrorBD(texto_desbordamiento());
        n = qint64(redondear(d, 0)) + 1;
    }
    const QString sn = QString::number(n);
    if (sn.size() < ancho) return texto.left(ancho - int(sn.size())) + sn;
    return texto.startsWith(QLatin1Char('A')) ? QStringLiteral("A") + sn : sn;
}

QString valor_numerico_codigo(const QString& codigo) {
    QString d;
    for (QChar c : codigo)
        if (c.unicode() >= '0' && c.unicode() <= '9') d += c;
    while (d.size() > 1 && d[0] == QLatin1Char('0')) d.remove(0, 1);
    return d.isEmpty() ? QStringLiteral("0") : d;
}

QString incrementar_codigo_alfanumerico(const QString& codigo) {
    const QString t = codigo.trimmed();
    const int L = int(t.size());
    int f = L + 1;
    for (int i = 0; i < L; ++i)
        if (t[i].unicode() >= '0' && t[i].unicode() <= '9') { f = i + 1; break; }
    const QString prefijo = t.left(f - 1);
    const QString parte = t.mid(f - 1);
    qint64 n;
    QString sn;
    if (entero_32(parte, n)) sn = QString::number(n + 1);
    else sn = valor_numerico_codigo(codigo);
    const int ancho = L - (f - 1);
    if (sn.size() < ancho) sn = QString(ancho - sn.size(), QLatin1Char('0')) + sn;
    return prefijo.trimmed() + sn.trimmed();
}

QString incrementar_codigo_con_prefijo(const QString& codigo, const QString& plantilla) {
    const QString t = codigo.trimmed();
    const int L = int(t.size());
    int k = 0;
    for (int i = L - 1; i >= 0; --i)
        if (!(t[i].unicode() >= '0' && t[i].unicode() <= '9')) { k = i + 1; break; }
    const QString cifras = t.right(L - k);
    const QString cabeza = plantilla.left(k);
    const QString mascara = plantilla.right(cifras.size());
    qint64 n;
    QString sn;
    if (entero_32(cifras, n)) sn = QString::number(n + 1);
    else sn = valor_numerico_codigo(codigo);
    return cabeza + formatear_con_mascara(sn, mascara);
}

QString siguiente_codigo_cliente(const QString& base) {
    const QString tabla = base.isEmpty() ? QStringLiteral("clientes")
                                         : identificador(base, conexion().backend()) + QStringLiteral(".clientes");
    const QVariant m = leer_maximo(QStringLiteral("SELECT MAX(CAST(codcli AS UNSIGNED)) AS siguiente FROM ") + tabla);
    if (m.isNull()) return QStringLiteral("1");
    if (es_numerico(m)) return siguiente_numerico(m);
    return incrementar_codigo_alfanumerico(a_texto(m));
}

QString siguiente_codigo_proveedor() {
    const QVariant m = leer_maximo(QStringLiteral("SELECT MAX(CAST(codprov AS UNSIGNED)) AS siguiente FROM proveedor"));
    if (m.isNull()) return QStringLiteral("1");
    if (es_numerico(m)) return siguiente_numerico(m);
    return incrementar_codigo_alfanumerico(a_texto(m));
}

// The highest code of a text column, comparing numeric codes as numbers (9 below 10) and
// codes that share a prefix by the length of their numeric part first.
static QVariant mayor_codigo(const QString& columna, const QString& tabla, const QString& condicion, const QVariantList& valores) {
    return leer_maximo(primera_fila(QStringLiteral("%1 AS siguiente FROM %2 %3 ORDER BY CAST(%1 AS UNSIGNED) DESC, "
                                                   "LENGTH(%1) DESC, %1 DESC")
                                        .arg(columna, tabla, condicion)),
                       valores);
}

QString siguiente_codigo_proveedor_prefijo(const QString& plantilla) {
    const QVariant m = mayor_codigo(QStringLiteral("codprov"), QStringLiteral("proveedor"), QString(), {});
    if (m.isNull()) return QStringLiteral("1");
    // A numeric maximum is taken as the next number first and then goes through the template,
    // which adds one again: maximum 12 with PRV000 gives 14.
    if (es_numerico(m)) return incrementar_codigo_con_prefijo(siguiente_numerico(m), plantilla);
    return incrementar_codigo_con_prefijo(a_texto(m), plantilla);
}

QString siguiente_codigo_articulo(const QString& grupo, const QString& plantilla) {
    QVariant m;
    if (!grupo.isEmpty())
        m = mayor_codigo(QStringLiteral("codigo"), QStringLiteral("articulos"), QStringLiteral("WHERE gruart = ?"), {grupo});
    else
        m = leer_maximo(QStringLiteral("SELECT MAX(id) AS siguiente FROM articulos"));
    if (m.isNull()) return QStringLiteral("1");
    if (es_numerico(m)) return siguiente_numerico(m);
    return plantilla.isEmpty() ? incrementar_codigo_alfanumerico(a_texto(m)) : incrementar_codigo_con_prefijo(a_texto(m), plantilla);
}

QString siguiente_comprobante_egreso(const QString& forma, const QString& banco) {
    Q_UNUSED(forma);
    const QVariant m = leer_maximo(QStringLiteral("SELECT MAX(CAST(comp_egr AS UNSIGNED)) AS siguiente FROM enc_cxp WHERE banco = ?"), {banco});
    if (m.isNull()) return QStringLiteral("1");
    if (es_numerico(m)) return siguiente_numerico(m);
    return incrementar_codigo_alfanumerico(a_texto(m));
}

int siguiente_codigo_activo_fijo() {
    const QVariant m = leer_maximo(QStringLiteral("SELECT MAX(CAST(af_art AS UNSIGNED)) AS siguiente FROM activo_fijo"));
    if (m.isNull()) return 1;
    return int(redondear(a_numero(m), 0)) + 1;
}

int siguiente_nro_mov_efectivo() {
    try {
        // the receipt numbers are text: their maximum is taken over their numeric value
        const QVariant m = leer_maximo(QStringLiteral("SELECT MAX(CAST(nro_mov AS UNSIGNED)) AS siguiente FROM enc_cxc "
                                                      "WHERE tipo_mov = 'EF' AND banco = ?"),
                                       {traspaso().banco_cuenta});
        if (m.isNull()) return 1;
        if (!es_numerico(m)) return 0;
        return int(a_entero_largo(m)) + 1;
    } catch (const ErrorBD&) {
        return 0;
    }
}

int ultimo_id_relacion_materiales() { return ultimo_id(QStringLiteral("rel_id"), QStringLiteral("enc_relmat")); }
int ultimo_id_compromiso() { return ultimo_id(QStringLiteral("com_id"), QStringLiteral("enc_compromiso")); }
int ultimo_id_relacion_gastos() { return ultimo_id(QStringLiteral("id_rel"), QStringLiteral("rel_gto")); }
int ultimo_id_centro_costo() { return ultimo_id(QStringLiteral("cc_id"), QStringLiteral("centro_costo")); }
int buscar_ultimo_id_mov_inv() { return ultimo_id(QStringLiteral("mi_id"), QStringLiteral("enc_mov_inv")); }
int buscar_ultimo_id_mov_cxp() { return ultimo_id(QStringLiteral("id_mov"), QStringLiteral("enc_cxp")); }
int buscar_ultimo_id_mov_cxc() { return ultimo_id(QStringLiteral("id_mov"), QStringLiteral("enc_cxc")); }

bool es_clave_duplicada(const ErrorBD& e) { return e.falla() == FallaBD::ClaveDuplicada; }

QString insertar_con_numero_libre(const std::function<QString()>& siguiente, const std::function<void(const QString&)>& insertar,
                                  int intentos) {
    for (int i = 1;; ++i) {
        const QString n = siguiente();
        try {
            insertar(n);
            return n;
        } catch (const ErrorBD& e) {
            if (!es_clave_duplicada(e) || i >= intentos) throw;
        }
    }
}

void bloquear_serie_documento(const QString& tipo_doc) {
    Conexion& c = conexion();
    if (c.en_transaccion()) bloquear_fila(c, QStringLiteral("tipo_doc"), QStringLiteral("td_tipo"), tipo_doc);
}

void bloquear_serie_movimientos() {
    Conexion& c = conexion();
    if (c.en_transaccion()) bloquear_fila(c, QStringLiteral("cy_correlativos"));
}

}  // namespace morvel
