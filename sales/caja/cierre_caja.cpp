#include "sales/caja/cierre_caja.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/negocio/bancos.h"
#include "core/negocio/monto_tasa.h"
#include "core/numeros.h"
#include "core/rutinas/reportes.h"
#include "core/valores.h"

#include <QHash>
#include <QPalette>
#include <QStringBuilder>

#include <map>

namespace morvel {

namespace {

const QString kMontoIngreso = monto_a_su_tasa();

// The conditions every query of a section shares; `fecha_linea` chooses the line's date (payment
// type layouts) or the header's.
QString condiciones(const FiltroCierreCaja& f, bool fecha_linea, bool anticipos, QVariantList& v)
{
    QString w = QStringLiteral(" WHERE e.banco = ? AND %1.fecha >= ? AND %1.fecha < ?").arg(fecha_linea ? QLatin1Char('r') : QLatin1Char('e'));
    v << f.caja << f.fecha << f.fecha.addDays(1);
    if (!f.usuario_nombre.isEmpty()) {
        w += QStringLiteral(" AND (e.usuario = ? OR e.usuario = ?)");
        v << f.usuario_nombre << f.usuario_login;
    }
    if (f.abono) {
        w += QStringLiteral(" AND COALESCE(e.mig, 0) = 0");
        if (anticipos && f.caja != f.caja_anticipos)
            w += QStringLiteral(" AND COALESCE(e.anticipo, 0) = 0");
    }
    return w;
}

// The key that groups the lines of the closing by movement type and receiving account, the same
// on both back ends (their collations fold letters and blanks differently): the text without its
// blanks at the ends, in upper case; a missing, empty or blank text is one group.
QString clave_grupo_cierre(const QString& texto) { return texto.trimmed().toUpper(); }

QString cuenta_receptora(const QString& codigo, QHash<QString, QString>& cache)
{
    if (codigo.isEmpty())
        return QStringLiteral(" / ");
    auto it = cache.find(codigo);
    if (it == cache.end())
        it = cache.insert(codigo, descripcion_cuenta_bancaria(codigo));
    return codigo + QStringLiteral(" / ") + *it;
}

QColor luz_3d() { return QPalette().color(QPalette::Light); }

}  // namespace

std::vector<FilaCierreCaja> ingresos_cierre_caja(Conexion& c, const FiltroCierreCaja& f)
{
    std::vector<FilaCierreCaja> v;
    QVariantList p;
    Recordset rs;
    if (f.abono && f.detallado) {
        const QString w = condiciones(f, true, true, p);
        rs.abrir(c, QStringLiteral("SELECT e.beneficiario AS beneficiario, r.tipo_doc AS tipo_doc, r.numero AS numero, "
                                   "t.tp_descripcion AS tp_descripcion, %1 AS monto FROM (ren_cxc r INNER JOIN enc_cxc e "
                                   "ON e.id_mov = r.id_mov) INNER JOIN tipo_pago t ON t.tp_id = r.tp_id%2 "
                                   "ORDER BY r.tipo_doc, r.numero, r.id_registro")
                        .arg(kMontoIngreso, w),
                 p);
        // one row per line: the columns looked up once, the document's text made in one piece
        const auto [beneficiario, tipo_doc, numero, tipo_pago, monto] =
            rs.posiciones_campos({"beneficiario", "tipo_doc", "numero", "tp_descripcion", "monto"});
        for (; !rs.eof(); rs.siguiente())
            v.push_back({a_texto(rs.campo(beneficiario)), a_texto(rs.campo(tipo_doc)) % QLatin1Char(' ') % a_texto(rs.campo(numero)),
                         a_texto(rs.campo(tipo_pago)), a_doble(rs.campo(monto)), QString()});
    } else if (f.abono) {
        const QString w = condiciones(f, true, true, p);
        rs.abrir(c, QStringLiteral("SELECT r.tp_id AS tp_id, r.preferencial AS preferencial, MAX(t.tp_descripcion) AS tp_descripcion, "
                                   "SUM(%1) AS monto FROM (ren_cxc r INNER JOIN enc_cxc e ON e.id_mov = r.id_mov) "
                                   "INNER JOIN tipo_pago t ON t.tp_id = r.tp_id%2 GROUP BY r.tp_id, r.preferencial "
                                   "ORDER BY r.tp_id, r.preferencial")
                        .arg(kMontoIngreso, w),
                 p);
        for (; !rs.eof(); rs.siguiente()) {
            const QString t = rs.texto(QStringLiteral("tp_descripcion"));
            v.push_back({t.isEmpty() ? QStringLiteral("INGRESOS VARIOS") : t, QString(), QString(), rs.doble(QStringLiteral("monto")),
                         QString()});
        }
    } else {
        const QString w = condiciones(f, false, true, p);
        rs.abrir(c, QStringLiteral("SELECT e.tipo_mov AS tipo_mov, r.monto AS monto, r.preferencial AS tasa "
                                   "FROM ren_cxc r INNER JOIN enc_cxc e ON e.id_mov = r.id_mov%1 ORDER BY e.id_mov, r.id_registro")
                        .arg(w),
                 p);
        struct Grupo {
            QString tipo;
            double monto = 0, tasas = 0;
            int lineas = 0;
        };
        std::map<QString, Grupo> grupos;
        for (; !rs.eof(); rs.siguiente()) {
            const QString t = rs.texto(QStringLiteral("tipo_mov"));
            Grupo& g = grupos[clave_grupo_cierre(t)];
            if (g.lineas++ == 0) g.tipo = t.trimmed();
            g.monto += rs.doble(QStringLiteral("monto"));
            g.tasas += rs.doble(QStringLiteral("tasa"));
        }
        for (const auto& [clave, g] : grupos) {
            const double tasa = g.tasas / g.lineas;
            // The note gives the group's total converted at its average rate.
            const QString nota = tasa > 0 ? QStringLiteral("Total $ ") + formatear_numero(g.monto / tasa, empresa().formato_numero)
                                          : QString();
            v.push_back({g.tipo.isEmpty() ? QStringLiteral("INGRESOS VARIOS") : g.tipo, nota, QString(), g.monto, QString()});
        }
    }
    return v;
}

std::vector<FilaCierreCaja> egresos_cierre_caja(Conexion& c, const FiltroCierreCaja& f)
{
    std::vector<FilaCierreCaja> v;
    QHash<QString, QString> cuentas;
    QVariantList p;
    Recordset rs;
    if (f.abono && f.detallado) {
        const QString w = condiciones(f, true, true, p);
        rs.abrir(c, QStringLiteral("SELECT e.beneficiario AS beneficiario, t.tp_descripcion AS tp_descripcion, e.tipo_mov AS tipo_mov, "
                                   "r.monto AS monto, e.banco_ing AS banco_ing FROM (ren_cxp r INNER JOIN enc_cxp e "
                                   "ON e.id_mov = r.id_mov) LEFT JOIN tipo_pago t ON t.tp_id = r.tp_id%1 "
                                   "ORDER BY e.id_mov, r.id_registro")
                        .arg(w),
                 p);
        const auto [beneficiario, tipo_pago, tipo_mov, monto, banco_ing] =
            rs.posiciones_campos({"beneficiario", "tp_descripcion", "tipo_mov", "monto", "banco_ing"});
        for (; !rs.eof(); rs.siguiente()) {
            const QString t = a_texto(rs.campo(tipo_pago));
            v.push_back({a_texto(rs.campo(beneficiario)), t.isEmpty() ? a_texto(rs.campo(tipo_mov)) : t, QString(),
                         a_doble(rs.campo(monto)), cuenta_receptora(a_texto(rs.campo(banco_ing)), cuentas)});
        }
    } else if (f.abono) {
        const QString w = condiciones(f, true, true, p);
        rs.abrir(c, QStringLiteral("SELECT r.tp_id AS tp_id, MAX(t.tp_descripcion) AS tp_descripcion, SUM(r.monto) AS monto, "
                                   "MAX(e.banco_ing) AS banco_ing FROM (ren_cxp r INNER JOIN enc_cxp e ON e.id_mov = r.id_mov) "
                                   "LEFT JOIN tipo_pago t ON t.tp_id = r.tp_id%1 GROUP BY r.tp_id ORDER BY r.tp_id")
                        .arg(w),
                 p);
        for (; !rs.eof(); rs.siguiente()) {
            const QString t = rs.texto(QStringLiteral("tp_descripcion"));
            v.push_back({t.isEmpty() ? QStringLiteral("EGRESOS VARIOS") : t, QString(), QString(), rs.doble(QStringLiteral("monto")),
                         cuenta_receptora(rs.texto(QStringLiteral("banco_ing")), cuentas)});
        }
    } else {
        const QString w = condiciones(f, false, true, p);
        rs.abrir(c, QStringLiteral("SELECT e.tipo_mov AS tipo_mov, e.banco_ing AS banco_ing, r.monto AS monto "
                                   "FROM ren_cxp r INNER JOIN enc_cxp e ON e.id_mov = r.id_mov%1 ORDER BY e.id_mov, r.id_registro")
                        .arg(w),
                 p);
        struct Grupo {
            QString tipo, cuenta;
            double monto = 0;
            bool visto = false;
        };
        std::map<std::pair<QString, QString>, Grupo> grupos;
        for (; !rs.eof(); rs.siguiente()) {
            const QString t = rs.texto(QStringLiteral("tipo_mov"));
            const QString cuenta = rs.texto(QStringLiteral("banco_ing"));
            Grupo& g = grupos[{clave_grupo_cierre(t), clave_grupo_cierre(cuenta)}];
            if (!g.visto) {
                g.visto = true;
                g.tipo = t.trimmed();
                g.cuenta = cuenta.trimmed();
            }
            g.monto += rs.doble(QStringLiteral("monto"));
        }
        for (const auto& [clave, g] : grupos)
            v.push_back({g.tipo.isEmpty() ? QStringLiteral("EGRESOS VARIOS") : g.tipo, QString(), QString(), g.monto,
                         cuenta_receptora(g.cuenta, cuentas)});
    }
    return v;
}

void titulo_reporte(Hoja& h, const QString& titulo)
{
    agregar_fila_hoja(h);
    const int f = h.filas();
    h.escribir_texto(1, f, titulo);
    EstiloCelda e = h.estilo(1, f);
    e.negrita = true;
    e.color_fondo = luz_3d();
    h.set_estilo(Rango{1, f, 10, f}, e);
    h.unir(1, f, 10, 1);
}

void detalle_reporte(Hoja& h, bool detallado, const QString& texto, const QString& documento, const QString& movimiento,
                     double monto, bool negrita, const QString& cuenta)
{
    // a closing writes a row per line of the day: each change of a style is worked out once per
    // style (the same names always make the same change), the amount's format once
    static const char ajustado = 0, de_movimiento = 0, de_monto = 0;
    static const QString formato_monto = formato_hoja_mascara(QStringLiteral("###,###.00"));
    agregar_fila_hoja(h);
    const int f = h.filas();
    if (detallado) {
        h.modificar_estilo(1, f, &ajustado, 0, [](EstiloCelda& e) { e.ajustar = true; });
        if (texto.size() > 97)
            h.set_alto_fila(f, 2 * 12.75);
        h.unir(1, f, 6, 1);
    }
    h.escribir_texto(1, f, texto.left(2000));
    if (!documento.isEmpty())
        h.escribir_texto(7, f, documento);
    if (!movimiento.isEmpty()) {
        h.escribir_texto(8, f, movimiento);
        h.modificar_estilo(8, f, &de_movimiento, quint64(negrita), [negrita](EstiloCelda& e) {
            e.negrita = negrita;
            e.tamano = 8;
        });
    }
    const int col = detallado ? 10 : 4;
    escribir_celda_numero(h, col, f, monto, negrita, 10, false, false);
    h.modificar_estilo(col, f, &de_monto, 0, [](EstiloCelda& e) { e.formato = formato_monto; });
    const QString c = cuenta.trimmed();
    // In the detailed layout the text spans columns 1 to 6: the account is not shown there.
    if (!detallado && !c.isEmpty() && c != QLatin1String("/")) {
        h.escribir_texto(5, f, c);
        h.unir(5, f, 4, 1);
    }
}

void cuadro_reporte(Hoja& h, int fila_inicio)
{
    h.set_bordes(Rango{1, fila_inicio, 10, h.filas()}, EstiloBorde::Fino, false, luz_3d());
}

void firmas_reporte(Hoja& h)
{
    const int n = h.filas();
    for (int i = 0; i < 4; ++i)
        agregar_fila_hoja(h);
    h.set_bordes(Rango{1, n, 5, n + 2}, EstiloBorde::Fino, false, Qt::black);
    h.set_bordes(Rango{6, n, 10, n + 2}, EstiloBorde::Fino, false, Qt::black);
    h.escribir_texto(1, n + 1, QStringLiteral("ELABORADO POR:_________________________________"));
    h.escribir_texto(6, n + 1, QStringLiteral("APROBADO POR:_________________________________"));
    h.escribir_texto(1, n + 2, QStringLiteral("."));
}

TotalesCierreCaja escribir_cierre_caja(Conexion& c, Hoja& h, const FiltroCierreCaja& f)
{
    TotalesCierreCaja t;
    dimensionar_hoja_reporte(h, 5, 10);
    for (int fila = 1; fila <= 5; ++fila)
        for (int col = 1; col <= 10; ++col) {
            h.escribir_texto(col, fila, QString());
            h.separar(col, fila);
        }
    preparar_encabezado_reporte(h, QStringLiteral("Cierre de Caja ") + f.caja_descripcion + QStringLiteral(" Al ") +
                                       f.fecha.toString(QStringLiteral("dd/MM/yyyy")),
                                1, false, 0, 0, 0, 0, false, 2);
    h.set_ancho_columna(2, 11);
    h.set_ancho_columna(9, 11);
    if (!f.usuario_nombre.isEmpty())
        escribir_celda_texto(h, 1, 5, QStringLiteral("USUARIO:   ") + f.usuario_nombre.left(50).trimmed(), true, 10, false, false, false,
                             false);

    agregar_fila_hoja(h);
    int inicio = h.filas() + 1;
    titulo_reporte(h, QStringLiteral("Ingresos"));
    for (const FilaCierreCaja& r : ingresos_cierre_caja(c, f)) {
        t.ingresos += r.monto;
        detalle_reporte(h, f.detallado, r.texto, r.documento, r.movimiento, r.monto, false, QString());
    }
    detalle_reporte(h, f.detallado, QStringLiteral("Total Ingresos:"), QString(), QString(), t.ingresos, true, QString());
    cuadro_reporte(h, inicio);

    agregar_fila_hoja(h);
    agregar_fila_hoja(h);
    inicio = h.filas() + 1;
    titulo_reporte(h, QStringLiteral("Egresos"));
    for (const FilaCierreCaja& r : egresos_cierre_caja(c, f)) {
        t.egresos += r.monto;
        detalle_reporte(h, f.detallado, r.texto, r.documento, r.movimiento, r.monto, false, r.cuenta);
    }
    detalle_reporte(h, f.detallado, QStringLiteral("Total Egresos:"), QString(), QString(), t.egresos, true, QString());
    cuadro_reporte(h, inicio);

    agregar_fila_hoja(h);
    detalle_reporte(h, f.detallado, QStringLiteral("Saldo"), QString(), QString(), t.saldo(), true, QString());
    agregar_fila_hoja(h);
    agregar_fila_hoja(h);
    firmas_reporte(h);
    bloquear_hoja_reporte(h);
    return t;
}

std::vector<QVariantMap> abonos_caja(Conexion& c, const QString& caja, const QDate& fecha)
{
    std::vector<QVariantMap> v;
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT r.tp_id AS tp_id, r.preferencial AS preferencial, MAX(t.tp_descripcion) AS tp_descripcion, "
                               "SUM(%1) AS monto FROM (ren_cxc r INNER JOIN enc_cxc e ON e.id_mov = r.id_mov) "
                               "INNER JOIN tipo_pago t ON t.tp_id = r.tp_id WHERE e.banco = ? AND r.fecha >= ? AND r.fecha < ? "
                               "AND COALESCE(e.mig, 0) = 0 AND COALESCE(e.anticipo, 0) = 0 GROUP BY r.tp_id, r.preferencial "
                               "ORDER BY r.tp_id, r.preferencial")
                    .arg(kMontoIngreso),
             {caja, fecha, fecha.addDays(1)});
    for (; !rs.eof(); rs.siguiente())
        v.push_back({{QStringLiteral("descripcion"), rs.texto(QStringLiteral("tp_descripcion"))},
                     {QStringLiteral("monto"), rs.doble(QStringLiteral("monto"))}});
    v.emplace_back();
    return v;
}

}  // namespace morvel
