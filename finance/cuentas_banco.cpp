#include "finance/cuentas_banco.h"

#include "core/db/suma_columna.h"
#include "core/rutinas/codigos_requeridos.h"

#include "core/db/columnas.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/lectura_importacion.h"
#include "core/negocio/bancos.h"
#include "core/negocio/consultas.h"
#include "core/negocio/contabilidad.h"
#include "core/permisos.h"
#include "core/sesion.h"
#include "core/valores.h"

#include <limits>

namespace morvel {

const char* const kMarcaSaldoInicial = "*Saldo Inicial*";

namespace {

constexpr qlonglong kMinEntero = std::numeric_limits<int>::min();
constexpr qlonglong kMaxEntero = std::numeric_limits<int>::max();

QString tabla_lista(ListaBancaria l) { return l == ListaBancaria::Bancos ? QStringLiteral("bancos") : QStringLiteral("beneficiarios"); }
QString clave_lista(ListaBancaria l) { return l == ListaBancaria::Bancos ? QStringLiteral("id_banco") : QStringLiteral("benef_id"); }
QString texto_lista(ListaBancaria l)
{
    return l == ListaBancaria::Bancos ? QStringLiteral("descripcion") : QStringLiteral("benef_descrip");
}

QVariant nulo_si_vacio(const QString& s) { return s.isEmpty() ? QVariant() : QVariant(s); }

// A file that cannot be imported at all.
struct ErrorArchivo {
    QString mensaje;
};

ResultadoImportacionBanco importar(Conexion& c, const QString& ruta, bool con_titulo,
                                   const std::function<int(const QList<LineaImportacion>&)>& trabajo)
{
    ResultadoImportacionBanco r;
    try {
        const ArchivoImportacion archivo = leer_archivo_importacion(ruta, con_titulo);
        if (!archivo.correcto)
            throw ErrorArchivo{archivo.error};
        r.aviso = archivo.aviso_codificacion();
        unidad_de_trabajo(c, [&] { r.filas = trabajo(archivo.lineas); });
        r.ok = true;
    } catch (const ErrorArchivo& e) {
        r.error = e.mensaje;
    } catch (const ErrorLinea& e) {
        r.error = e.texto();
    } catch (const ErrorBD& e) {
        r.error = e.mensaje();
    }
    return r;
}

// Runs the statement of one line, naming the line when the database refuses it.
int ejecutar_linea(Conexion& c, const LineaImportacion& linea, const QString& sql, const QVariantList& valores)
{
    try {
        return c.ejecutar(sql, valores);
    } catch (const ErrorBD& e) {
        linea.rechazar(e.mensaje());
    }
}

// The ledger's audit rows, under the module its window (tagged with the account) gives them.
void auditar(Conexion& c, const QString& cuenta, const QString& accion)
{
    registrar_auditoria(c, sesion().usuario_nombre, accion, modulo_auditoria(cuenta));
}

}  // namespace

// ---- accounts

std::optional<CuentaBancaria> leer_cuenta_bancaria(Conexion& c, const QString& codigo)
{
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT codigo, descripcion, caja, id_banco, cc_banco, porc_tc, porc_td, porc_islr, monto_tr, "
                               "min_ob, min_bs, porc_ob, campus FROM cuentas_bancarias WHERE codigo = ?"),
             {codigo});
    if (rs.eof())
        return std::nullopt;
    CuentaBancaria cta;
    cta.codigo = rs.texto(QStringLiteral("codigo"));
    cta.descripcion = rs.texto(QStringLiteral("descripcion"));
    cta.caja = rs.entero(QStringLiteral("caja")) != 0;
    cta.id_banco = rs.campo(QStringLiteral("id_banco"));
    cta.cc_banco = rs.texto(QStringLiteral("cc_banco"));
    cta.porc_tc = rs.doble(QStringLiteral("porc_tc"));
    cta.porc_td = rs.doble(QStringLiteral("porc_td"));
    cta.porc_islr = rs.doble(QStringLiteral("porc_islr"));
    cta.monto_tr = rs.campo(QStringLiteral("monto_tr"));
    cta.min_ob = rs.doble(QStringLiteral("min_ob"));
    cta.min_bs = rs.doble(QStringLiteral("min_bs"));
    cta.porc_ob = rs.doble(QStringLiteral("porc_ob"));
    cta.campus = rs.entero(QStringLiteral("campus"));
    return cta;
}

QString validar_cuenta_bancaria(const CuentaBancaria& cta, const QString& nombre_banco)
{
    if (cta.codigo.trimmed().isEmpty())
        return QStringLiteral("Debe colocar un código para continuar");
    if (cta.descripcion.trimmed().isEmpty())
        return QStringLiteral("Debe colocar una descripción para continuar");
    if (nombre_banco.trimmed().isEmpty())
        return QStringLiteral("Debe colocar una entidad bancaria para continuar");
    return {};
}

QString guardar_cuenta_bancaria(Conexion& c, const CuentaBancaria& cta)
{
    // The bank, when one is chosen, is one of the list.
    CodigoRequerido banco = codigo_opcional(QStringLiteral("banco"), false, QStringLiteral("bancos"), {QStringLiteral("id_banco")},
                                            {cta.id_banco}, QStringLiteral("cmbCB"));
    exigir_codigos(c, {banco});
    const QVariantList valores{cta.caja ? int(sesion().dialecto_verdadero) : 0,
                               cta.cc_banco, cta.descripcion, cta.id_banco, cta.porc_tc, cta.porc_td, cta.porc_islr,
                               cta.monto_tr.isNull() ? QVariant(0.0) : cta.monto_tr, cta.min_ob, cta.min_bs, cta.porc_ob,
                               cta.campus};
    QString accion;
    unidad_de_trabajo(c, [&] {
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT COUNT(*) FROM cuentas_bancarias WHERE codigo = ?"), {cta.codigo});
        if (a_entero(rs.campo(0)) > 0) {
            accion = QStringLiteral("Modificó");
            QVariantList v = valores;
            v << cta.codigo;
            c.ejecutar(QStringLiteral("UPDATE cuentas_bancarias SET caja = ?, cc_banco = ?, descripcion = ?, id_banco = ?, "
                                      "porc_tc = ?, porc_td = ?, porc_islr = ?, monto_tr = ?, min_ob = ?, min_bs = ?, "
                                      "porc_ob = ?, campus = ? WHERE codigo = ?"),
                       v);
        } else {
            accion = QStringLiteral("Registró");
            QVariantList v{cta.codigo};
            v << valores;
            c.ejecutar(QStringLiteral("INSERT INTO cuentas_bancarias (codigo, caja, cc_banco, descripcion, id_banco, porc_tc, "
                                      "porc_td, porc_islr, monto_tr, min_ob, min_bs, porc_ob, campus) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                       v);
        }
    });
    return accion;
}

void eliminar_cuenta_bancaria(Conexion& c, const QString& codigo)
{
    // The database refuses the delete through its keys; SQLite companies may run without them,
    // so the rows that name the account are looked at here as well.
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT (SELECT COUNT(*) FROM enc_cxc WHERE banco = ?) + (SELECT COUNT(*) FROM enc_cxp WHERE "
                               "banco = ?) + (SELECT COUNT(*) FROM cuentas_bancarias_edo_cta WHERE banco = ?) + "
                               "(SELECT COUNT(*) FROM cb_nro_cheques WHERE id_cb = ?)"),
             {codigo, codigo, codigo, codigo});
    if (a_entero(rs.campo(0)) > 0)
        throw ErrorBD(QStringLiteral("La cuenta %1 tiene movimientos, saldos de estado de cuenta o chequeras: no se puede eliminar")
                          .arg(codigo));
    c.ejecutar(QStringLiteral("DELETE FROM cuentas_bancarias WHERE codigo = ?"), {codigo});
}

std::vector<SaldoCuentaBancaria> saldos_cuentas_bancarias(Conexion& c, const QDate& fecha, int base, int ver, int sede)
{
    const QDate limite = fecha.addDays(1);
    auto suma = [](const char* lado, const QString& condicion) {
        return QStringLiteral("COALESCE((SELECT SUM(r.monto) FROM enc_%1 e INNER JOIN ren_%1 r ON r.id_mov = e.id_mov "
                              "WHERE e.banco = cb.codigo AND e.fecha < ?%2), 0)")
            .arg(QLatin1String(lado), condicion);
    };
    // (the journal's sum at its lines' five decimals, as the server hands it)
    const QString mayor = QStringLiteral("COALESCE((SELECT %1 FROM ren_asiento d INNER JOIN enc_asiento "
                                         "a ON d.das_id = a.as_id WHERE d.das_cc_asi = cb.cc_banco AND a.as_fecha < ?), 0)")
                              .arg(columna_a_decimales_sql(c, QStringLiteral("SUM(d.das_debe - d.das_haber)")));
    QStringList columnas;
    QVariantList valores;
    switch (base) {
    case 1:
        columnas << mayor + QStringLiteral(" AS a1")
                 << suma("cxc", QStringLiteral(" AND (e.f_conciliacion IS NULL OR e.f_conciliacion >= ?)")) + QStringLiteral(" AS a2")
                 << suma("cxp", QStringLiteral(" AND (e.f_conciliacion IS NULL OR e.f_conciliacion >= ?)")) + QStringLiteral(" AS a3");
        valores << limite << limite << limite << limite << limite;
        break;
    case 2:
        columnas << mayor + QStringLiteral(" AS a1");
        valores << limite;
        break;
    case 3:
        columnas << suma("cxc", {}) + QStringLiteral(" AS a1") << suma("cxp", {}) + QStringLiteral(" AS a2")
                 << suma("cxc", QStringLiteral(" AND e.diferido <> 0")) + QStringLiteral(" AS a3")
                 << suma("cxp", QStringLiteral(" AND e.diferido <> 0")) + QStringLiteral(" AS a4");
        valores << limite << limite << limite << limite;
        break;
    default:
        break;
    }
    QString sql = QStringLiteral("SELECT cb.codigo, cb.descripcion, cb.caja");
    for (const QString& col : columnas)
        sql += QStringLiteral(", ") + col;
    sql += QStringLiteral(" FROM cuentas_bancarias cb WHERE 1 = 1");
    if (ver == 1)
        sql += QStringLiteral(" AND cb.caja = 0");
    else if (ver == 2)
        sql += QStringLiteral(" AND cb.caja <> 0");
    if (sede > 0) {
        sql += QStringLiteral(" AND cb.campus = ?");
        valores << sede;
    }
    sql += QStringLiteral(" ORDER BY cb.codigo");
    std::vector<SaldoCuentaBancaria> filas;
    Recordset rs;
    rs.abrir(c, sql, valores);
    for (; !rs.eof(); rs.siguiente()) {
        SaldoCuentaBancaria s;
        s.codigo = rs.texto(QStringLiteral("codigo"));
        s.descripcion = rs.texto(QStringLiteral("descripcion"));
        s.caja = rs.entero(QStringLiteral("caja")) != 0;
        if (base == 1)
            s.saldo = rs.doble(QStringLiteral("a1")) + rs.doble(QStringLiteral("a2")) - rs.doble(QStringLiteral("a3"));
        else if (base == 2)
            s.saldo = rs.doble(QStringLiteral("a1"));
        else if (base == 3) {
            s.saldo = rs.doble(QStringLiteral("a1")) - rs.doble(QStringLiteral("a2"));
            s.ingreso_diferido = rs.doble(QStringLiteral("a3"));
            s.egreso_diferido = rs.doble(QStringLiteral("a4"));
        }
        filas.push_back(s);
    }
    return filas;
}

// ---- banks and payees

std::vector<FilaBancaria> leer_lista_bancaria(Conexion& c, ListaBancaria lista)
{
    std::vector<FilaBancaria> filas;
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT %1 AS id, %2 AS descripcion FROM %3 ORDER BY %1")
                    .arg(clave_lista(lista), texto_lista(lista), tabla_lista(lista)));
    for (; !rs.eof(); rs.siguiente())
        filas.push_back({rs.entero(QStringLiteral("id")), rs.texto(QStringLiteral("descripcion"))});
    return filas;
}

void guardar_fila_bancaria(Conexion& c, ListaBancaria lista, int id, const QString& descripcion)
{
    const QString aviso = revisar_texto(descripcion, QStringLiteral("Descripción"),
                                        limite_columna(c, tabla_lista(lista), texto_lista(lista)));
    if (!aviso.isEmpty())
        throw ErrorBD(aviso);
    if (id != 0)
        c.ejecutar(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?").arg(tabla_lista(lista), texto_lista(lista), clave_lista(lista)),
                   {descripcion, id});
    else
        c.ejecutar(QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(tabla_lista(lista), texto_lista(lista)), {descripcion});
}

void eliminar_fila_bancaria(Conexion& c, ListaBancaria lista, int id)
{
    if (lista == ListaBancaria::Bancos) {
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT COUNT(*) FROM cuentas_bancarias WHERE id_banco = ?"), {id});
        if (a_entero(rs.campo(0)) > 0)
            throw ErrorBD(QStringLiteral("El banco tiene cuentas bancarias: no se puede eliminar"));
    }
    c.ejecutar(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(tabla_lista(lista), clave_lista(lista)), {id});
}

ResultadoImportacionBanco importar_lista_bancaria(Conexion& c, ListaBancaria lista, const QString& ruta, bool con_titulo,
                                                  bool vaciar)
{
    const LimiteTexto limite = limite_columna(c, tabla_lista(lista), texto_lista(lista));
    return importar(c, ruta, con_titulo, [&](const QList<LineaImportacion>& lineas) {
        // a file without data lines imports nothing: the table stays as it is
        if (vaciar && !lineas.isEmpty())
            c.ejecutar(QStringLiteral("DELETE FROM %1").arg(tabla_lista(lista)));
        for (const LineaImportacion& l : lineas) {
            l.exigir_campos(2);
            // any whole number but 0, which the server's counter would replace by a number of its own
            const qlonglong id = l.entero(0, QStringLiteral("Código"), kMinEntero, kMaxEntero);
            if (id == 0)
                l.rechazar(QStringLiteral("El campo Código no puede ser 0"));
            const QString texto = l.texto(1, QStringLiteral("Descripción"), limite);
            const int n = ejecutar_linea(
                c, l, QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?").arg(tabla_lista(lista), texto_lista(lista), clave_lista(lista)),
                {texto, id});
            if (n == 0)
                ejecutar_linea(c, l,
                               QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (?, ?)")
                                   .arg(tabla_lista(lista), clave_lista(lista), texto_lista(lista)),
                               {id, texto});
        }
        return int(lineas.size());
    });
}

ResultadoImportacionBanco importar_cuentas_bancarias(Conexion& c, const QString& ruta, bool con_titulo)
{
    const LimiteTexto lcod = limite_columna(c, QStringLiteral("cuentas_bancarias"), QStringLiteral("codigo"));
    const LimiteTexto ldes = limite_columna(c, QStringLiteral("cuentas_bancarias"), QStringLiteral("descripcion"));
    const LimiteTexto lcc = limite_columna(c, QStringLiteral("cuentas_bancarias"), QStringLiteral("cc_banco"));
    return importar(c, ruta, con_titulo, [&](const QList<LineaImportacion>& lineas) {
        // a file without data lines imports nothing: every account stays
        if (lineas.isEmpty())
            return 0;
        // the rows that name an account keep it: the whole import is refused
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT (SELECT COUNT(*) FROM enc_cxc) + (SELECT COUNT(*) FROM enc_cxp) + "
                                   "(SELECT COUNT(*) FROM cuentas_bancarias_edo_cta) + (SELECT COUNT(*) FROM cb_nro_cheques)"));
        if (a_entero(rs.campo(0)) > 0)
            throw ErrorBD(QStringLiteral("Las cuentas bancarias tienen movimientos, saldos de estado de cuenta o chequeras: "
                                         "no se pueden reemplazar"));
        rs.cerrar();
        c.ejecutar(QStringLiteral("DELETE FROM cuentas_bancarias"));
        for (const LineaImportacion& l : lineas) {
            l.exigir_campos(5);
            const QString codigo = l.texto(0, QStringLiteral("Cuenta Bancaria"), lcod);
            const QString descripcion = l.texto(1, QStringLiteral("Descripción"), ldes);
            const qlonglong banco = l.entero(2, QStringLiteral("Id Bancos"), kMinEntero, kMaxEntero);
            const qlonglong caja = l.entero(3, QStringLiteral("Caja"), kMinEntero, kMaxEntero);
            const QString cc = l.texto(4, QStringLiteral("Cuenta Contable"), lcc);
            Recordset b;
            b.abrir(c, QStringLiteral("SELECT COUNT(*) FROM bancos WHERE id_banco = ?"), {banco});
            if (a_entero(b.campo(0)) == 0)
                l.rechazar(QStringLiteral("El banco %1 no existe").arg(banco));
            b.cerrar();
            Recordset d;
            d.abrir(c, QStringLiteral("SELECT COUNT(*) FROM cuentas_bancarias WHERE codigo = ?"), {codigo});
            if (a_entero(d.campo(0)) > 0)
                l.rechazar(QStringLiteral("La cuenta %1 está repetida en el archivo").arg(codigo));
            d.cerrar();
            ejecutar_linea(c, l,
                           QStringLiteral("INSERT INTO cuentas_bancarias (codigo, descripcion, id_banco, caja, cc_banco) "
                                          "VALUES (?, ?, ?, ?, ?)"),
                           {codigo, descripcion, banco, caja, cc});
        }
        return int(lineas.size());
    });
}

// ---- opening balances

QString numero_saldo_inicial(const QDate& fecha)
{
    return fecha.toString(QStringLiteral("ddMMyy")) + QString::number(fecha.dayOfYear());
}

std::vector<int> guardar_saldos_iniciales(Conexion& c, const QString& cuenta, const std::vector<LineaSaldoInicial>& lineas)
{
    std::vector<int> ids;
    unidad_de_trabajo(c, [&] {
        ids.clear();
        for (const LineaSaldoInicial& l : lineas) {
            MovimientoDinero m;
            m.clase = l.ingreso ? ClaseMovimiento::Ingreso : ClaseMovimiento::Egreso;
            m.multimonedas = true;
            // (an id another workstation took first is refused by the table's key: no other is taken)
            m.numero_libre = false;
            const QString concepto = l.concepto.toUpper();
            m.encabezado = {{QStringLiteral("banco"), cuenta},
                            {QStringLiteral("fecha"), l.fecha},
                            {QStringLiteral("tipo_mov"), l.forma},
                            {QStringLiteral("nro_mov"), l.numero},
                            {QStringLiteral("concepto"), concepto},
                            {QStringLiteral("beneficiario"), l.nombre},
                            {QStringLiteral("tipo_benef"), int(l.clasificacion)},
                            {QStringLiteral("nro_asi"), QString::fromLatin1(kMarcaSaldoInicial)}};
            for (const auto& par : columnas_beneficiario_movimiento(l.clasificacion, l.codigo))
                m.encabezado.push_back(par);
            if (l.ingreso)
                m.encabezado.push_back({QStringLiteral("f_conciliacion"), l.fecha});
            m.lineas = {{{QStringLiteral("descripcion"), concepto}, {QStringLiteral("monto"), l.monto},
                         {QStringLiteral("fecha"), l.fecha}}};
            ids.push_back(escribir_movimiento_dinero(c, m));
        }
    });
    return ids;
}

ResultadoImportacionBanco importar_saldos_iniciales(Conexion& c, const QString& cuenta, const QString& ruta, bool con_titulo)
{
    const LimiteTexto ltipo = limite_columna(c, QStringLiteral("enc_cxc"), QStringLiteral("tipo"));
    const LimiteTexto lcod = limite_columna(c, QStringLiteral("enc_cxc"), QStringLiteral("codcli"));
    const LimiteTexto lnom = limite_columna(c, QStringLiteral("enc_cxc"), QStringLiteral("beneficiario"));
    return importar(c, ruta, con_titulo, [&](const QList<LineaImportacion>& lineas) {
        for (const LineaImportacion& l : lineas) {
            l.exigir_campos(5);
            const QString tipo = l.texto(0, QStringLiteral("Tipo"), ltipo);
            const QString rif = l.texto(1, QStringLiteral("Rif"), lcod);
            QString nombre = l.campo(2);
            nombre.replace(QLatin1Char('\''), QChar(0x00B4));
            l.revisar(nombre, QStringLiteral("Nombre"), lnom);
            const double saldo = l.numero(3, QStringLiteral("Valor"), FormatoNumero::Regional);
            const QDate fecha = l.fecha(4, QStringLiteral("Fecha"));
            const bool ingreso = saldo > 0;
            MovimientoDinero m;
            m.clase = ingreso ? ClaseMovimiento::Ingreso : ClaseMovimiento::Egreso;
            m.numero_libre = false;
            m.encabezado = {{QStringLiteral("banco"), cuenta},
                            {QStringLiteral("fecha"), fecha},
                            {QStringLiteral("tipo_mov"), QStringLiteral("EF")},
                            {QStringLiteral("nro_mov"), numero_saldo_inicial(fecha)},
                            {QStringLiteral("concepto"), QStringLiteral("*Saldo Inicial* ") + nombre},
                            {QStringLiteral("beneficiario"), nombre},
                            {QStringLiteral("tipo_benef"), 0},
                            {QStringLiteral("tipo"), tipo},
                            {QStringLiteral("codcli"), rif},
                            {QStringLiteral("nro_asi"), QString::fromLatin1(kMarcaSaldoInicial)}};
            if (ingreso)
                m.encabezado.push_back({QStringLiteral("f_conciliacion"), fecha});
            m.lineas = {{{QStringLiteral("descripcion"), QStringLiteral("* Saldo inicial * ") + nombre},
                         {QStringLiteral("monto"), std::abs(saldo)},
                         {QStringLiteral("fecha"), fecha}}};
            try {
                escribir_movimiento_dinero(c, m);
            } catch (const ErrorBD& e) {
                l.rechazar(e.mensaje());
            }
        }
        return int(lineas.size());
    });
}

bool es_saldo_inicial(Conexion& c, ClaseMovimiento clase, int id_mov)
{
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE id_mov = ? AND LOWER(nro_asi) = ?")
                    .arg(tabla_encabezado_movimiento(clase)),
             {id_mov, QString::fromLatin1(kMarcaSaldoInicial).toLower()});
    return a_entero(rs.campo(0)) > 0;
}

bool eliminar_saldo_inicial(Conexion& c, ClaseMovimiento clase, int id_mov)
{
    bool hecho = false;
    unidad_de_trabajo(c, [&] {
        hecho = es_saldo_inicial(c, clase, id_mov);
        if (!hecho)
            return;
        c.ejecutar(QStringLiteral("DELETE FROM %1 WHERE id_mov = ?").arg(tabla_renglones_movimiento(clase)), {id_mov});
        c.ejecutar(QStringLiteral("DELETE FROM %1 WHERE id_mov = ?").arg(tabla_encabezado_movimiento(clase)), {id_mov});
    });
    return hecho;
}

// ---- the ledger

std::vector<MovimientoLibroBanco> movimientos_libro_banco(Conexion& c, const QString& cuenta, const FiltroLibroBanco& f)
{
    auto mitad = [&](ClaseMovimiento clase, QVariantList& valores) {
        const bool ingreso = clase == ClaseMovimiento::Ingreso;
        const QString enc = tabla_encabezado_movimiento(clase), ren = tabla_renglones_movimiento(clase);
        const QString par = ingreso ? QStringLiteral("id_mov_be") : QStringLiteral("id_mov_bi");
        const QString otra = ingreso ? QStringLiteral("banco_egr") : QStringLiteral("banco_ing");
        QString sql = QStringLiteral("SELECT e.id_mov, %1 AS clase, e.concepto, e.beneficiario, e.status, e.fecha, e.hr, "
                                     "e.tipo_mov, e.nro_mov, e.f_conciliacion, e.nro_asi, COALESCE(e.%2, 0) AS pareja, "
                                     "CASE WHEN o.codigo IS NULL THEN 0 ELSE 1 END AS hay_otra, "
                                     "COALESCE(b.descripcion, '') AS nombre_banco, SUM(r.monto) AS total "
                                     "FROM %4 e INNER JOIN %5 r ON r.id_mov = e.id_mov LEFT JOIN bancos b ON b.id_banco = "
                                     "e.banco_mov LEFT JOIN cuentas_bancarias o ON o.codigo = e.%3 "
                                     "WHERE e.banco = ? AND e.fecha < ?")
                          .arg(ingreso ? QStringLiteral("1") : QStringLiteral("2"), par, otra, enc, ren);
        valores << cuenta << f.hasta.addDays(1);
        if (!f.incluir_cero)
            sql += QStringLiteral(" AND r.monto <> 0");
        const QString codigo = f.codigo_benef.trimmed();
        if (!codigo.isEmpty()) {
            switch (f.clasificacion) {
            case 0:
                sql += QStringLiteral(" AND e.tipo = ? AND TRIM(e.codcli) = ?");
                valores << codigo.left(1) << f.codigo_benef.mid(2).trimmed();
                break;
            case 1:
                sql += QStringLiteral(" AND e.codprov = ?");
                valores << f.codigo_benef;
                break;
            case 2:
                sql += QStringLiteral(" AND e.id_trabajador = ?");
                valores << codigo.toInt();
                break;
            default:
                sql += QStringLiteral(" AND e.id_benef = ?");
                valores << codigo.toInt();
                break;
            }
        }
        if (f.ver_todos_conciliados) {
        } else if (f.solo_conciliados_mes && f.mes_impresion) {
            const QDate inicio(f.hasta.year(), f.hasta.month(), 1);
            sql += QStringLiteral(" AND ((e.f_conciliacion >= ? AND e.f_conciliacion < ?) OR e.f_conciliacion IS NULL OR "
                                  "(e.fecha >= ? AND e.fecha < ? AND e.f_conciliacion IS NOT NULL))");
            valores << inicio << inicio.addMonths(1) << inicio << inicio.addMonths(1);
        } else if (f.solo_conciliados_mes) {
            const QDate inicio(f.hasta.year(), f.hasta.month(), 1);
            sql += QStringLiteral(" AND e.f_conciliacion >= ? AND e.f_conciliacion < ?");
            valores << inicio << inicio.addMonths(1);
        } else {
            sql += QStringLiteral(" AND e.f_conciliacion IS NULL");
        }
        sql += QStringLiteral(" GROUP BY e.id_mov, e.concepto, e.beneficiario, e.status, e.fecha, e.hr, e.tipo_mov, e.nro_mov, "
                              "e.f_conciliacion, e.nro_asi, e.%1, o.codigo, b.descripcion")
                   .arg(par);
        return sql;
    };
    QVariantList valores;
    QString sql;
    if (f.ver == 1)
        sql = mitad(ClaseMovimiento::Ingreso, valores);
    else if (f.ver == 2)
        sql = mitad(ClaseMovimiento::Egreso, valores);
    else {
        sql = mitad(ClaseMovimiento::Ingreso, valores);
        sql += QStringLiteral(" UNION ALL ") + mitad(ClaseMovimiento::Egreso, valores);
    }
    // on MariaDB the dates and totals are read as the server's text (the same values, without the
    // driver's conversion of each one); the ledger is still ordered by the stored dates, and
    // movements alike in date, time, type and number by income first, then by id (the order
    // SQLite gives them as the halves are read), not in whatever order MariaDB's sort leaves them
    const bool texto = !c.es_sqlite();
    sql = QStringLiteral("SELECT m.*, %1, %2, %3 FROM (")
              .arg(columna_leida(QStringLiteral("m.fecha"), QStringLiteral("fecha_leida"), texto),
                   columna_leida(QStringLiteral("m.f_conciliacion"), QStringLiteral("conciliacion_leida"), texto),
                   columna_leida(QStringLiteral("m.total"), QStringLiteral("total_leido"), texto)) +
          sql + QStringLiteral(") m ORDER BY fecha DESC, hr DESC, tipo_mov, nro_mov, clase, id_mov");

    std::vector<MovimientoLibroBanco> filas;
    Recordset rs;
    rs.abrir(c, sql, valores);
    if (rs.eof())
        return filas;
    const int cid = rs.posicion_campo(QStringLiteral("id_mov")), cclase = rs.posicion_campo(QStringLiteral("clase")),
              cstatus = rs.posicion_campo(QStringLiteral("status")), cbenef = rs.posicion_campo(QStringLiteral("beneficiario")),
              cconcepto = rs.posicion_campo(QStringLiteral("concepto")), cfecha = rs.posicion_campo(QStringLiteral("fecha_leida")),
              ctipo = rs.posicion_campo(QStringLiteral("tipo_mov")), cnro = rs.posicion_campo(QStringLiteral("nro_mov")),
              cbanco = rs.posicion_campo(QStringLiteral("nombre_banco")), ctotal = rs.posicion_campo(QStringLiteral("total_leido")),
              cconc = rs.posicion_campo(QStringLiteral("conciliacion_leida")), cpareja = rs.posicion_campo(QStringLiteral("pareja")),
              casi = rs.posicion_campo(QStringLiteral("nro_asi")), cotra = rs.posicion_campo(QStringLiteral("hay_otra"));
    const QString separador = QStringLiteral(" / ");
    for (; !rs.eof(); rs.siguiente()) {
        MovimientoLibroBanco m;
        m.id_mov = a_entero(rs.campo(cid));
        m.clase = a_entero(rs.campo(cclase)) == 1 ? ClaseMovimiento::Ingreso : ClaseMovimiento::Egreso;
        if (a_texto(rs.campo(cstatus)) == QLatin1String("ANULADO"))
            m.descripcion = QStringLiteral("**** ANULADO ****");
        else
            m.descripcion = (a_texto(rs.campo(cbenef)) + separador + a_texto(rs.campo(cconcepto))).toUpper();
        m.fecha = a_fecha(rs.campo(cfecha));
        m.concepto = a_texto(rs.campo(cconcepto));
        m.tipo_mov = a_texto(rs.campo(ctipo));
        m.sin_numero = rs.campo(cnro).isNull();
        m.nro_mov = a_texto(rs.campo(cnro));
        m.banco = a_texto(rs.campo(cbanco));
        const double total = a_doble(rs.campo(ctotal));
        m.monto = m.clase == ClaseMovimiento::Ingreso ? total : -total;
        m.f_conciliacion = a_fecha(rs.campo(cconc));
        const int pareja = a_entero(rs.campo(cpareja));
        m.comprobante = (m.clase == ClaseMovimiento::Egreso && pareja > 0) ? QStringLiteral("*NO CONTABILIZA*")
                                                                           : a_texto(rs.campo(casi));
        m.pareja = (pareja > 0 && a_entero(rs.campo(cotra)) > 0) ? pareja : 0;
        filas.push_back(m);
    }
    return filas;
}

TotalesConciliacion totales_conciliacion(const QString& cuenta, const QDate& hasta)
{
    TotalesConciliacion t;
    const QDate fin_mes(hasta.year(), hasta.month(), hasta.daysInMonth());
    t.libro_mayor = saldo_cuenta_a_fecha(buscar_datos_cuenta_bancaria(cuenta, false), hasta);
    t.ingresos_sin_conciliar = transito_no_conciliado_banco(cuenta, 1, hasta);
    t.egresos_sin_conciliar = transito_no_conciliado_banco(cuenta, 0, hasta);
    t.ingresos_egresos = saldo_banco_a_fecha(cuenta, fin_mes);
    t.conciliado_mes = neto_conciliado_banco_mes(cuenta, hasta);
    t.total_conciliado = saldo_conciliado_banco(cuenta, fin_mes);
    t.saldo_real = t.libro_mayor - t.egresos_sin_conciliar - t.ingresos_sin_conciliar;
    t.estado_cuenta = leer_saldo_estado_cuenta(conexion(), cuenta, hasta);
    t.diferencia = t.saldo_real - t.estado_cuenta;
    return t;
}

// ---- reconciliation by hand

int conciliar_movimientos(Conexion& c, const QString& cuenta, const std::vector<MovimientoMarcado>& marcados, const QDate& fecha)
{
    int hechos = 0;
    unidad_de_trabajo(c, [&] {
        hechos = 0;
        for (const MovimientoMarcado& m : marcados) {
            const int n = c.ejecutar(QStringLiteral("UPDATE %1 SET diferido = 0, f_conciliacion = ? WHERE id_mov = ? AND "
                                                    "f_conciliacion IS NULL")
                                         .arg(tabla_encabezado_movimiento(m.clase)),
                                     {fecha, m.id_mov});
            if (n == 0)
                continue;
            ++hechos;
            auditar(c, cuenta, QStringLiteral("Concilió el movimiento ") + QString::number(m.id_mov) + QLatin1Char(' ') + m.descripcion +
                           QStringLiteral(" del banco ") + cuenta);
        }
    });
    return hechos;
}

int desconciliar_movimientos(Conexion& c, const QString& cuenta, const std::vector<MovimientoMarcado>& marcados)
{
    int hechos = 0;
    unidad_de_trabajo(c, [&] {
        hechos = 0;
        for (const MovimientoMarcado& m : marcados) {
            hechos += c.ejecutar(QStringLiteral("UPDATE %1 SET f_conciliacion = NULL WHERE id_mov = ?").arg(tabla_encabezado_movimiento(m.clase)),
                                 {m.id_mov});
            QString texto = QStringLiteral("Desconcilió el movimiento ") + QString::number(m.id_mov);
            if (!m.descripcion.isEmpty())
                texto += QLatin1Char(' ') + m.descripcion;
            auditar(c, cuenta, texto + QStringLiteral(" del banco ") + cuenta);
        }
    });
    return hechos;
}

void guardar_saldo_estado_cuenta(Conexion& c, const QString& cuenta, const QDate& fecha, double monto)
{
    unidad_de_trabajo(c, [&] {
        const int n = c.ejecutar(QStringLiteral("UPDATE cuentas_bancarias_edo_cta SET monto = ? WHERE banco = ? AND fecha >= ? AND fecha < ?"),
                                 {monto, cuenta, fecha, fecha.addDays(1)});
        if (n == 0)
            c.ejecutar(QStringLiteral("INSERT INTO cuentas_bancarias_edo_cta (banco, fecha, monto) VALUES (?, ?, ?)"),
                       {cuenta, fecha, monto});
    });
}

double leer_saldo_estado_cuenta(Conexion& c, const QString& cuenta, const QDate& fecha)
{
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT monto FROM cuentas_bancarias_edo_cta WHERE banco = ? AND fecha >= ? AND fecha < ?"),
             {cuenta, fecha, fecha.addDays(1)});
    return rs.eof() ? 0 : rs.doble(QStringLiteral("monto"));
}

}  // namespace morvel
