#include "core/negocio/movimientos_dinero.h"
#include "core/numeros.h"

#include "core/rutinas/codigos_requeridos.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/negocio/multimonedas.h"
#include "core/rutinas/correlativos.h"
#include "core/sesion.h"

#include <QStringList>
#include <stdexcept>

namespace morvel {

namespace {


// A plain lower-case column name: a letter or "_", then letters, digits or "_" (checked for
// every column of every line, so by its characters rather than through a pattern).
void revisar_columna(const QString& nombre)
{
    bool valido = !nombre.isEmpty();
    for (qsizetype i = 0; i < nombre.size() && valido; ++i) {
        const char16_t ch = nombre[i].unicode();
        valido = (ch >= u'a' && ch <= u'z') || ch == u'_' || (i > 0 && ch >= u'0' && ch <= u'9');
    }
    if (!valido)
        throw std::invalid_argument("columna de movimiento no válida: " + nombre.toStdString());
}

bool tiene_columna(const ColumnasMovimiento& fila, const QString& nombre)
{
    for (const auto& [columna, valor] : fila)
        if (columna == nombre)
            return true;
    return false;
}

QVariant valor_columna(const ColumnasMovimiento& fila, const QString& nombre)
{
    for (const auto& [columna, valor] : fila)
        if (columna == nombre)
            return valor;
    return {};
}

// INSERT of one row; `extra_sql` adds columns whose value is an SQL expression of the program.
void insertar_fila(Conexion& c, const QString& tabla, const ColumnasMovimiento& fila,
                   const std::vector<std::pair<QString, QString>>& expresiones = {})
{
    QStringList columnas, marcas;
    QVariantList valores;
    for (const auto& [columna, valor] : fila) {
        revisar_columna(columna);
        columnas << columna;
        marcas << QStringLiteral("?");
        valores << valor;
    }
    for (const auto& [columna, expresion] : expresiones) {
        columnas << columna;
        marcas << expresion;
    }
    c.ejecutar(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                   .arg(tabla, columnas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))),
               valores);
}

void escribir_renglones(Conexion& c, ClaseMovimiento clase, int id_mov, const QVariant& fecha,
                        const std::vector<ColumnasMovimiento>& lineas)
{
    const QString tabla = tabla_renglones_movimiento(clase);
    std::vector<ColumnasMovimiento> filas;
    filas.reserve(lineas.size());
    for (const ColumnasMovimiento& linea : lineas) {
        if (tiene_columna(linea, QStringLiteral("id_mov")))
            throw std::invalid_argument("un renglón de movimiento no lleva id_mov");
        ColumnasMovimiento fila;
        fila.reserve(linea.size() + 2);
        fila.emplace_back(QStringLiteral("id_mov"), id_mov);
        fila.insert(fila.end(), linea.begin(), linea.end());
        if (!tiene_columna(linea, QStringLiteral("fecha")))
            fila.emplace_back(QStringLiteral("fecha"), fecha);
        for (const auto& [columna, valor] : fila)
            revisar_columna(columna);
        filas.push_back(std::move(fila));
    }
    // consecutive lines naming the same columns go many to a statement, in their order (one
    // round trip instead of one per line)
    constexpr size_t kPorSentencia = 100;
    const auto mismas_columnas = [](const ColumnasMovimiento& a, const ColumnasMovimiento& b) {
        if (a.size() != b.size())
            return false;
        for (size_t k = 0; k < a.size(); ++k)
            if (a[k].first != b[k].first)
                return false;
        return true;
    };
    for (size_t i = 0; i < filas.size();) {
        QStringList columnas, marcas;
        for (const auto& [columna, valor] : filas[i]) {
            columnas << columna;
            marcas << QStringLiteral("?");
        }
        const QString tupla = QLatin1Char('(') + marcas.join(QStringLiteral(", ")) + QLatin1Char(')');
        QStringList tuplas;
        QVariantList valores;
        const size_t primera = i;
        for (; i < filas.size() && i - primera < kPorSentencia && mismas_columnas(filas[primera], filas[i]); ++i) {
            tuplas << tupla;
            for (const auto& [columna, valor] : filas[i])
                valores << valor;
        }
        c.ejecutar(QStringLiteral("INSERT INTO %1 (%2) VALUES %3").arg(tabla, columnas.join(QStringLiteral(", ")), tuplas.join(QStringLiteral(", "))),
                   valores);
    }
}

QVariant fecha_guardada(Conexion& c, ClaseMovimiento clase, int id_mov)
{
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT fecha FROM %1 WHERE id_mov = ?").arg(tabla_encabezado_movimiento(clase)), {id_mov});
    return rs.eof() ? QVariant() : rs.campo(QStringLiteral("fecha"));
}

}  // namespace

QString tabla_encabezado_movimiento(ClaseMovimiento clase)
{
    return clase == ClaseMovimiento::Ingreso ? QStringLiteral("enc_cxc") : QStringLiteral("enc_cxp");
}

QString tabla_renglones_movimiento(ClaseMovimiento clase)
{
    return clase == ClaseMovimiento::Ingreso ? QStringLiteral("ren_cxc") : QStringLiteral("ren_cxp");
}

CodigoRechazado revisar_codigos_movimiento_dinero(Conexion& c, const MovimientoDinero& m)
{
    std::vector<CodigoRequerido> codigos;
    // The account or cash box: a Null one is none; an empty text names none and is refused.
    if (tiene_columna(m.encabezado, QStringLiteral("banco"))) {
        const QVariant banco = valor_columna(m.encabezado, QStringLiteral("banco"));
        const bool nulo = banco.isNull() || (banco.metaType().id() == QMetaType::QString && banco.toString().isNull());
        if (!nulo) {
            CodigoRequerido k = codigo_requerido(QStringLiteral("cuenta bancaria o caja"), true, QStringLiteral("cuentas_bancarias"),
                                                 {QStringLiteral("codigo")}, {banco});
            k.falta = QStringLiteral("Debe especificar la cuenta bancaria o caja del movimiento");
            codigos.push_back(k);
        }
    }
    return revisar_codigos(c, codigos);
}

int escribir_movimiento_dinero(Conexion& c, const MovimientoDinero& m)
{
    if (tiene_columna(m.encabezado, QStringLiteral("id_mov")))
        throw std::invalid_argument("el id_mov lo toma el escritor de movimientos");
    exigir(revisar_codigos_movimiento_dinero(c, m));
    ColumnasMovimiento encabezado = m.encabezado;
    if (m.con_usuario && !tiene_columna(encabezado, QStringLiteral("usuario"))) {
        const QString& usuario = sesion().usuario_nombre;
        encabezado.emplace_back(QStringLiteral("usuario"), usuario.isNull() ? QStringLiteral("") : usuario);
    }
    std::vector<std::pair<QString, QString>> expresiones;
    if (!tiene_columna(encabezado, QStringLiteral("hr"))) {
        // a TIME: the time of day on both
        QString hora = QStringLiteral("CURTIME()");
        if (m.hora_tras_ingreso > 0) {
            // the program's own id; past midnight the time wraps to 00:00:00 on both
            const QString ingreso = QStringLiteral("(SELECT hr FROM enc_cxc WHERE id_mov = %1)").arg(m.hora_tras_ingreso);
            hora = c.es_sqlite() ? QStringLiteral("time(%1, '+1 seconds')").arg(ingreso)
                                 : QStringLiteral("SEC_TO_TIME(MOD(TIME_TO_SEC(%1) + 1, 86400))").arg(ingreso);
        }
        expresiones.emplace_back(QStringLiteral("hr"), hora);
    }

    const bool ingreso = m.clase == ClaseMovimiento::Ingreso;
    const QString tabla = tabla_encabezado_movimiento(m.clase);
    const auto siguiente = [ingreso] { return QString::number((ingreso ? buscar_ultimo_id_mov_cxc() : buscar_ultimo_id_mov_cxp()) + 1); };
    const auto insertar = [&](const QString& n) {
        ColumnasMovimiento fila;
        fila.reserve(encabezado.size() + 1);
        fila.emplace_back(QStringLiteral("id_mov"), n.toInt());
        fila.insert(fila.end(), encabezado.begin(), encabezado.end());
        insertar_fila(c, tabla, fila, expresiones);
    };
    QString id;
    if (m.numero_libre) {
        id = insertar_con_numero_libre(siguiente, insertar);
    } else {
        id = siguiente();
        insertar(id);
    }
    const int id_mov = id.toInt();
    const QVariant fecha = valor_columna(encabezado, QStringLiteral("fecha"));
    if (m.multimonedas)
        registrar_multimonedas_documento(ingreso ? QStringLiteral("Ingresos") : QStringLiteral("Egresos"), QString(),
                                         QString(), QString(), 0, id_mov, fecha.toDate());
    escribir_renglones(c, m.clase, id_mov, fecha, m.lineas);
    return id_mov;
}

void agregar_renglones_movimiento(Conexion& c, ClaseMovimiento clase, int id_mov,
                                  const std::vector<ColumnasMovimiento>& lineas)
{
    if (lineas.empty())
        return;
    escribir_renglones(c, clase, id_mov, fecha_guardada(c, clase, id_mov), lineas);
}

void reemplazar_renglones_movimiento(Conexion& c, ClaseMovimiento clase, int id_mov,
                                     const std::vector<ColumnasMovimiento>& lineas)
{
    c.ejecutar(QStringLiteral("DELETE FROM %1 WHERE id_mov = ?").arg(tabla_renglones_movimiento(clase)), {id_mov});
    agregar_renglones_movimiento(c, clase, id_mov, lineas);
}

ColumnasMovimiento columnas_beneficiario_movimiento(short tipo_benef, const QString& clave)
{
    ColumnasMovimiento v{{QStringLiteral("tipo"), QVariant()},
                         {QStringLiteral("codcli"), QVariant()},
                         {QStringLiteral("codprov"), QVariant()},
                         {QStringLiteral("id_trabajador"), QVariant()},
                         {QStringLiteral("id_benef"), QVariant()}};
    switch (tipo_benef) {
    case 0:
        v[0].second = clave.left(1);
        v[1].second = clave.mid(2);
        break;
    case 1: v[2].second = clave; break;
    case 2: v[3].second = entero_estricto(clave); break;
    case 3: v[4].second = entero_estricto(clave); break;
    default: break;
    }
    return v;
}

double comision_islr_tarjeta(double base, double porc_islr)
{
    return base * porc_islr / 100.0;
}

}  // namespace morvel
