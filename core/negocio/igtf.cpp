#include "core/db/suma_columna.h"
#include "core/numeros.h"
#include "core/negocio/igtf.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/entorno.h"
#include "core/negocio/consultas.h"
#include "core/negocio/movimientos_dinero.h"
#include "core/rutinas/correlativos.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/traspaso_igtf.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"

#include <functional>

namespace morvel {

namespace {

// An expense header of the IGTF and commission writers (status "PENDIENTE", currency rows);
// returns its id.
int insertar_encabezado_egreso(const QString& cuenta, const QDate& fecha, const QString& beneficiario,
                               const QString& tipo_mov, const QString& numero, const QString& concepto,
                               short tipo_benef, const QString& clave_tercero, const ColumnasMovimiento& extra) {
    MovimientoDinero m;
    m.clase = ClaseMovimiento::Egreso;
    m.multimonedas = true;
    m.encabezado = {{QStringLiteral("banco"), cuenta},
                    {QStringLiteral("fecha"), fecha},
                    {QStringLiteral("beneficiario"), beneficiario},
                    {QStringLiteral("tipo_mov"), tipo_mov},
                    {QStringLiteral("nro_mov"), numero},
                    {QStringLiteral("concepto"), concepto},
                    {QStringLiteral("tipo_benef"), tipo_benef},
                    {QStringLiteral("status"), QStringLiteral("PENDIENTE")},
                    {QStringLiteral("usuario"), texto_columna(sesion().usuario_nombre)}};
    const ColumnasMovimiento tercero = columnas_beneficiario_movimiento(tipo_benef, clave_tercero);
    m.encabezado.insert(m.encabezado.end(), tercero.begin(), tercero.end());
    m.encabezado.insert(m.encabezado.end(), extra.begin(), extra.end());
    return escribir_movimiento_dinero(conexion(), m);
}

}  // namespace

bool esta_conciliado_movimiento_banco(int id_mov, short clase) {
    QString tabla;
    if (clase == 3)
        tabla = QStringLiteral("enc_cxc");
    else if (clase == 4)
        tabla = QStringLiteral("enc_cxp");
    else
        return false;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT f_conciliacion FROM %1 WHERE id_mov = ?").arg(tabla), {id_mov});
    return !rs.eof() && !rs.nulo(QStringLiteral("f_conciliacion"));
}

void escribir_egreso_igtf_banco(const QString& cuenta, const QString& descripcion, const QDate& fecha,
                                const QString& numero, double monto, int id_pago, const QString& clave_tercero,
                                const QString& nombre_tercero, short tipo_benef, const QString& diferido) {
    // Cost centre of the line: the company setting igtf_cc (its own failures show their box).
    const QString cc = leer_texto_empresa(QStringLiteral("igtf_cc")).trimmed();
    QVariant centro;
    if (!cc.isEmpty()) {
        bool ok = false;
        const int n = cc.toInt(&ok);
        centro = ok ? QVariant(n) : QVariant(cc);
    }
    const QString cuenta_contable = buscar_cuenta_contrapartida(7, QString());

    Recordset rs;
    rs.abrir(QStringLiteral("SELECT caja FROM cuentas_bancarias WHERE codigo = ?"), {cuenta});
    if (!rs.eof()) {
        const QVariant caja = rs.campo(QStringLiteral("caja"));
        if (exigir_numero(caja) == sesion().dialecto_verdadero) {
            return;  // a cash box pays no IGTF
        }
    }
    rs.cerrar();

    const QVariant existente = valor_consulta(QStringLiteral("SELECT id_mov FROM enc_cxp WHERE id_igtf = ?"), {id_pago});
    int id;
    if (!existente.isNull()) {
        id = a_entero(existente);
    } else {
        const int diferido_valor = entero_estricto(diferido);
        id = insertar_encabezado_egreso(cuenta, fecha, nombre_tercero, QStringLiteral("TF"), numero, descripcion, tipo_benef,
                                        clave_tercero,
                                        {{QStringLiteral("id_igtf"), id_pago}, {QStringLiteral("diferido"), diferido_valor}});
    }
    reemplazar_renglones_movimiento(conexion(), ClaseMovimiento::Egreso, id,
                                    {{{QStringLiteral("descripcion"), descripcion},
                                      {QStringLiteral("monto"), empresa().empresa_porc_igtf * monto / 100.0},
                                      {QStringLiteral("cc_mov"), cuenta_contable},
                                      {QStringLiteral("fecha"), fecha},
                                      {QStringLiteral("id_cc"), centro}}});
}

namespace {

// Runs one write of a commission or IGTF movement. With `fallas`, inside the caller's
// transaction, as a step of its own: a failure undoes what the step wrote (back to a savepoint)
// and its description joins `fallas`; a lock conflict or a lost connection still ends the
// caller's whole transaction. Without it a failure shows the warning box and dooms the caller's
// transaction. Answers whether the step was written.
bool paso_de_egreso(const std::function<bool()>& paso, QStringList* fallas) {
    try {
        if (!fallas)
            return paso();
        PuntoRetorno punto(conexion());
        const bool hecho = paso();
        punto.confirmar();
        return hecho;
    } catch (const ErrorBD& e) {
        if (!fallas) {
            mostrar_advertencia(QString(), e.mensaje());
            return false;
        }
        if (e.conflicto() || e.conexion_perdida())
            throw;
        fallas->append(e.mensaje());
        return false;
    }
}

}  // namespace

bool registrar_egreso_igtf_banco(const QString& cuenta, const QString& descripcion, const QDate& fecha,
                                 const QString& numero, double monto, int id_pago, const QString& clave_tercero,
                                 const QString& nombre_tercero, short tipo_benef, const QString& diferido,
                                 QStringList* fallas) {
    return paso_de_egreso(
        [&] {
            unidad_de_trabajo(conexion(), [&] {
                escribir_egreso_igtf_banco(cuenta, descripcion, fecha, numero, monto, id_pago, clave_tercero, nombre_tercero,
                                           tipo_benef, diferido);
            });
            return true;
        },
        fallas);
}

bool registrar_comision_bancaria(const QString& cuenta, const QVariant& otro_banco, const QString& concepto,
                                 const QDate& fecha, const QString& numero, const QString& clave_tercero,
                                 const QString& nombre_tercero, short tipo_benef, double monto, QStringList* avisos,
                                 bool falla_aparte) {
    Traspaso& tr = traspaso();
    // the warnings of this call when the caller keeps none: shown once its own unit has ended
    QStringList propios;
    QStringList& destino = avisos ? *avisos : propios;
    QStringList fallas;
    const bool hecho = paso_de_egreso(
        [&] {
            return unidad_de_trabajo(conexion(), [&] {
                propios.clear();
                if (monto != 0)
                    tr.comision_monto_tr = monto;
                else
                    cargar_comisiones_cuenta_bancaria(cuenta);
                const double comision = tr.comision_monto_tr;
                const QString cuenta_contable = buscar_cuenta_contrapartida(6, QString());

                Recordset rs;
                rs.abrir(QStringLiteral("SELECT id_banco FROM cuentas_bancarias WHERE codigo = ?"), {cuenta});
                const QVariant banco = rs.eof() ? QVariant(0) : rs.campo(QStringLiteral("id_banco"));
                rs.cerrar();
                if (banco.isNull()) {
                    // An account without a bank (a cash box) cannot be compared with the other bank:
                    // the commission stops here with the warning, nothing is written for it and the
                    // caller's payment goes on. The warning waits for the end of the save's unit.
                    destino << texto_uso_no_valido_null();
                    return true;
                }
                const int id_banco = static_cast<int>(exigir_numero(banco));
                const QString otro = otro_banco.isNull() ? QString() : a_texto(otro_banco).trimmed();
                if (!otro.isEmpty() && entero_estricto(otro) == id_banco) {
                    return true;  // the payment stays within one bank
                }
                if (!(comision > 0)) {
                    return true;
                }
                if (!valor_consulta(QStringLiteral("SELECT id_mov FROM enc_cxp WHERE concepto = ?"), {concepto}).isNull()) {
                    return true;  // already charged
                }
                const QVariant banco_mov = otro.isEmpty() ? QVariant() : QVariant(entero_estricto(otro));
                const int id = insertar_encabezado_egreso(cuenta, fecha, nombre_tercero, QStringLiteral("ND"), numero, concepto,
                                                          tipo_benef, clave_tercero, {{QStringLiteral("banco_mov"), banco_mov}});
                agregar_renglones_movimiento(conexion(), ClaseMovimiento::Egreso, id,
                                             {{{QStringLiteral("descripcion"), concepto},
                                               {QStringLiteral("monto"), comision},
                                               {QStringLiteral("cc_mov"), cuenta_contable},
                                               {QStringLiteral("fecha"), fecha}}});
                return true;
            });
        },
        falla_aparte ? &fallas : nullptr);
    destino << fallas;
    mostrar_avisos_comision(propios);
    return hecho;
}

void mostrar_avisos_comision(const QStringList& avisos) {
    for (const QString& a : avisos)
        mostrar_advertencia(QString(), a);
}

void cargar_comisiones_cuenta_bancaria(const QString& cuenta) {
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT porc_tc, porc_td, porc_islr, monto_tr FROM cuentas_bancarias WHERE codigo = ?"),
                 {cuenta});
        if (rs.eof()) return;
        Traspaso& tr = traspaso();
        tr.comision_porc_tc = rs.doble(QStringLiteral("porc_tc"));
        tr.comision_porc_td = rs.doble(QStringLiteral("porc_td"));
        tr.comision_porc_islr = rs.doble(QStringLiteral("porc_islr"));
        tr.comision_monto_tr = rs.doble(QStringLiteral("monto_tr"));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

QString buscar_cuenta_contrapartida(quint8 clase, const QString& clave) {
    return buscar_cuenta_contrapartida(conexion(), clase, clave);
}

QString buscar_cuenta_contrapartida(Conexion& c, quint8 clase, const QString& clave) {
    static const char* const columnas[] = {"", "cc_cxc", "cc_cxp", "cc_tc", "cc_td", "cc_islr", "cc_tr", "cc_igtf"};
    if (clase < 1 || clase > 7) return {};
    if (clase == 1 || clase == 2) {
        const QVariant v =
            clase == 1
                ? valor_consulta(c, QStringLiteral("SELECT cc_cxc FROM clientes WHERE tipo = ? AND codigo = ?"),
                                 {clave.left(1), clave.mid(2)})
                : valor_consulta(c, QStringLiteral("SELECT cc_cxp FROM proveedor WHERE codprov = ?"), {clave});
        const QString cc = a_texto(v);
        if (!cc.trimmed().isEmpty()) return cc;
    }
    return a_texto(valor_consulta(c, QStringLiteral("SELECT %1 FROM empresa").arg(QLatin1String(columnas[clase]))));
}

namespace {

constexpr int kDecimalesIgtf = 8;  // fi_adic DOUBLE(30,8)

}  // namespace

QString suma_igtf_sql(const Conexion& c) { return columna_a_decimales_sql(c, QStringLiteral("SUM(fi_adic)"), kDecimalesIgtf); }

QString consulta_igtf_venta(const Conexion& c) {
    return QStringLiteral("SELECT ") + suma_igtf_sql(c) + QStringLiteral(" FROM factura_igtf WHERE fi_td = ? AND fi_nro = ?");
}

double consultar_igtf_documento(const QString& tipo, int numero, const QString& numero_compra, const QString& proveedor) {
    try {
        if (!proveedor.isEmpty())
            return doble_consulta(QStringLiteral("SELECT ") + suma_igtf_sql(conexion()) +
                                      QStringLiteral(" FROM factura_igtf WHERE fi_td = ? AND fi_doc = ? AND fi_cpr = ?"),
                                  {tipo, numero_compra, proveedor});
        return doble_consulta(consulta_igtf_venta(conexion()), {tipo, numero});
    } catch (const ErrorBD&) {
        return 0;
    }
}

void borrar_igtf_documento(const QString& tipo, int numero, const QString& proveedor, const QString& documento_pagado) {
    if (!proveedor.isEmpty())
        conexion().ejecutar(QStringLiteral("DELETE FROM factura_igtf WHERE fi_td = ? AND fi_doc = ? AND fi_cpr = ?"),
                            {tipo, documento_pagado, proveedor});
    else
        conexion().ejecutar(QStringLiteral("DELETE FROM factura_igtf WHERE fi_td = ? AND fi_nro = ?"), {tipo, numero});
}

TraspasoIgtf& traspaso_igtf() {
    static TraspasoIgtf t;
    return t;
}

std::vector<PagoIgtf>& pagos_igtf() {
    static std::vector<PagoIgtf> lista{PagoIgtf{}};
    return lista;
}

namespace {
// One IGTF line of factura_igtf joined to its igtf row.
void leer_pago_igtf(const Recordset& rs, PagoIgtf& p) {
    p.fi_id = rs.entero(QStringLiteral("fi_id"));
    p.fi_td = rs.texto(QStringLiteral("fi_td"));
    p.fi_nro = rs.entero(QStringLiteral("fi_nro"));
    p.fi_doc = rs.texto(QStringLiteral("fi_doc"));
    p.fi_cpr = rs.texto(QStringLiteral("fi_cpr"));
    p.fi_igtf = rs.entero(QStringLiteral("fi_igtf"));
    p.descripcion = rs.texto(QStringLiteral("descripcion"));
    p.codfiscal = rs.texto(QStringLiteral("codfiscal"));
    p.fi_monto = rs.doble(QStringLiteral("fi_monto"));
    p.fi_porc = rs.doble(QStringLiteral("fi_porc"));
    p.fi_adic = rs.doble(QStringLiteral("fi_adic"));
    p.fi_fecha = rs.nulo(QStringLiteral("fi_fecha")) ? hoy() : rs.fecha(QStringLiteral("fi_fecha"));
}
// A line of an IGTF type (its id and percentage in the columns named so), amounts 0, today's date.
void leer_tipo_igtf(const Recordset& rs, PagoIgtf& p, const QString& id, const QString& porc) {
    p.fi_igtf = rs.entero(id);
    p.descripcion = rs.texto(QStringLiteral("descripcion"));
    p.codfiscal = rs.texto(QStringLiteral("codfiscal"));
    p.fi_porc = rs.doble(porc);
    p.fi_fecha = hoy();
}

// A sale's stored rows, or when it has none the IGTF types (clase 1), in one read. False when
// the read fails: the list is then left empty for the two reads apart, whose failures each
// tell the user what they always told.
bool cargar_igtf_o_tipos_venta(const QString& tipo, int numero) {
    auto& lista = pagos_igtf();
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT 0 AS clase, f.fi_id, f.fi_td, f.fi_nro, f.fi_doc, f.fi_cpr, f.fi_igtf, i.descripcion, "
                                "i.codfiscal, f.fi_monto, f.fi_porc, f.fi_adic, f.fi_fecha FROM factura_igtf f INNER JOIN igtf i "
                                "ON i.id = f.fi_igtf WHERE f.fi_td = ? AND f.fi_nro = ? "
                                "UNION ALL SELECT 1, i.id, NULL, NULL, NULL, NULL, i.id, i.descripcion, i.codfiscal, 0, i.porc, 0, "
                                "NULL FROM igtf i WHERE NOT EXISTS (SELECT 1 FROM factura_igtf f INNER JOIN igtf j ON j.id = "
                                "f.fi_igtf WHERE f.fi_td = ? AND f.fi_nro = ?) ORDER BY clase, fi_id"),
                 {tipo, numero, tipo, numero});
        for (; !rs.eof(); rs.siguiente()) {
            PagoIgtf& p = lista.back();
            if (rs.entero(QStringLiteral("clase")) == 0) {
                leer_pago_igtf(rs, p);
            } else {
                leer_tipo_igtf(rs, p, QStringLiteral("fi_igtf"), QStringLiteral("fi_porc"));
            }
            lista.emplace_back();
        }
        return true;
    } catch (const ErrorBD&) {
        lista.assign(1, PagoIgtf{});
        return false;
    }
}
}  // namespace

void cargar_igtf_documento(const QString& tipo, int numero, const QString& documento, const QString& proveedor) {
    auto& lista = pagos_igtf();
    lista.assign(1, PagoIgtf{});
    if (proveedor.isEmpty() && cargar_igtf_o_tipos_venta(tipo, numero)) return;
    try {
        Recordset rs;
        if (!proveedor.isEmpty())
            rs.abrir(QStringLiteral("SELECT factura_igtf.*, igtf.descripcion, igtf.codfiscal FROM factura_igtf INNER JOIN igtf "
                                    "ON igtf.id = factura_igtf.fi_igtf WHERE fi_td = ? AND fi_doc = ? AND fi_cpr = ? ORDER BY fi_id"),
                     {tipo, documento, proveedor});
        else
            rs.abrir(QStringLiteral("SELECT factura_igtf.*, igtf.descripcion, igtf.codfiscal FROM factura_igtf INNER JOIN igtf "
                                    "ON igtf.id = factura_igtf.fi_igtf WHERE fi_td = ? AND fi_nro = ? ORDER BY fi_id"),
                     {tipo, numero});
        for (; !rs.eof(); rs.siguiente()) {
            leer_pago_igtf(rs, lista.back());
            lista.emplace_back();
        }
        if (lista.size() > 1)
            return;
    } catch (const ErrorBD&) {
        return;
    }
    cargar_tasas_igtf();
}

void cargar_tasas_igtf() {
    auto& lista = pagos_igtf();
    lista.assign(1, PagoIgtf{});
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT id, descripcion, codfiscal, porc FROM igtf ORDER BY id"));
        for (; !rs.eof(); rs.siguiente()) {
            leer_tipo_igtf(rs, lista.back(), QStringLiteral("id"), QStringLiteral("porc"));
            lista.emplace_back();
        }
    } catch (const ErrorBD& ex) {
        mostrar_advertencia(QString(), ex.mensaje());
    }
}

namespace {
template <typename Campo>
double sumar_pagos_igtf(Campo campo, bool solo_gravados) {
    const auto& lista = pagos_igtf();
    double suma = 0;
    for (size_t i = 0; i + 1 < lista.size(); ++i)
        if (!solo_gravados || lista[i].fi_adic > 0) suma += lista[i].*campo;
    return suma;
}
}  // namespace

double sumar_igtf_adicional() { return sumar_pagos_igtf(&PagoIgtf::fi_adic, false); }
double sumar_monto_pagos_igtf() { return sumar_pagos_igtf(&PagoIgtf::fi_monto, false); }
double sumar_monto_igtf_gravado() { return sumar_pagos_igtf(&PagoIgtf::fi_monto, true); }

void guardar_igtf_venta(const QString& tipo, int numero, const QString& documento, const QString& proveedor,
                        bool sin_filas_guardadas) {
    Conexion& c = conexion();
    if (!sin_filas_guardadas) c.ejecutar(QStringLiteral("DELETE FROM factura_igtf WHERE fi_td = ? AND fi_nro = ?"), {tipo, numero});
    const auto& lista = pagos_igtf();
    for (size_t i = 0; i + 1 < lista.size(); ++i) {
        const PagoIgtf& p = lista[i];
        c.ejecutar(QStringLiteral("INSERT INTO factura_igtf (fi_td, fi_nro, fi_igtf, fi_monto, fi_porc, fi_adic, fi_doc, fi_cpr, fi_fecha) "
                                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   {tipo, numero, p.fi_igtf, p.fi_monto, p.fi_porc, p.fi_adic, documento.isNull() ? QStringLiteral("") : documento,
                    proveedor.isNull() ? QStringLiteral("") : proveedor,
                    p.fi_fecha.isValid() ? QVariant(p.fi_fecha) : QVariant()});
    }
}

void guardar_igtf_compra(const QString& tipo, const QString& documento, const QString& proveedor) {
    Conexion& c = conexion();
    borrar_igtf_documento(tipo, 0, proveedor, documento);
    const auto& lista = pagos_igtf();
    for (size_t i = 0; i + 1 < lista.size(); ++i) {
        const PagoIgtf& p = lista[i];
        c.ejecutar(QStringLiteral("INSERT INTO factura_igtf (fi_td, fi_nro, fi_igtf, fi_monto, fi_porc, fi_adic, fi_doc, fi_cpr, fi_fecha) "
                                  "VALUES (?, 0, ?, ?, ?, ?, ?, ?, ?)"),
                   {tipo, p.fi_igtf, p.fi_monto, p.fi_porc, p.fi_adic, documento, proveedor,
                    p.fi_fecha.isValid() ? QVariant(p.fi_fecha) : QVariant()});
    }
}

}  // namespace morvel
