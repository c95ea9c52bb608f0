#include "masters/clientes.h"
#include "core/numeros.h"


#include "core/ui/clave_supervisor.h"
#include "core/ui/formularios.h"
#include "core/ajustes_empresa.h"
#include "core/db/columnas.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/entorno.h"
#include "core/negocio/consultas.h"
#include "core/negocio/terceros.h"
#include "core/permisos.h"
#include "core/rutinas/correlativos.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"

#include <QSqlRecord>
#include <QTreeWidget>
#include <QStringList>

#include <cmath>
#include <limits>

namespace morvel {

QString una_linea(QString s)
{
    s.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    s.replace(QLatin1Char('\n'), QLatin1Char(' '));
    s.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return s;
}

namespace {

// A refusal found inside the save's transaction: its message is shown after the rollback.
struct Rechazo {
    QString mensaje;
};

// A text bound as a value: an empty text, never Null (most text columns are NOT NULL).
constexpr auto tx = &texto_columna;

// The columns of a table, in their order (empty when it does not exist).
QStringList columnas_tabla(const QString& tabla)
{
    Conexion& cx = conexion();
    const EnvioServidor envio = cx.enviar();
    const QSqlRecord r = cx.db().record(tabla);
    QStringList c;
    for (int i = 0; i < r.count(); ++i)
        c << r.fieldName(i);
    return c;
}

QString formatear_codcli(const QString& siguiente, qlonglong& ultimo)
{
    bool ok = false;
    qlonglong n = siguiente.toLongLong(&ok);
    if (!ok)
        return siguiente;
    // A proposal the key refused is not proposed again: the next try moves on past it.
    if (n <= ultimo)
        n = ultimo + 1;
    ultimo = n;
    return QStringLiteral("%1").arg(n, 8, 10, QLatin1Char('0'));
}

// The values of the 34 inserted columns, in the order of kColumnasInsercion.
const char* const kColumnasInsercion =
    "tipo, codigo, nombre, razonsocial, tel1, tel2, direccion, email, nro_casa, cc_cxc, id_iva, tipo_pro, cod_pro, "
    "fec_ncto, juridico, cod_zona, id_trab, descuento, codcli, cla_id, dircobro, notas, cod_edo, cod_ciu, observacion, "
    "paciente, cod_med, credito, edad, sel_precio, licencia, registro, cod_div, prospecto";

QVariantList valores_insercion(const DatosCliente& d, int nro_casa, double descuento, const QString& direccion,
                               const QString& dircobro, const QString& codcli)
{
    return {tx(d.tipo),     tx(d.codigo),   tx(d.nombre),    tx(d.razonsocial), tx(d.tel1),       tx(d.tel2),
            tx(direccion),  tx(d.email),    nro_casa,        tx(d.cc_cxc),      d.id_iva,         d.tipo_pro,
            d.cod_pro,      d.fec_ncto,     bandera(d.juridico), d.cod_zona,    d.id_trab,        descuento,
            tx(codcli),     d.cla_id,       tx(dircobro),    tx(d.notas),       d.cod_edo,        d.cod_ciu,
            tx(d.observacion), bandera(d.paciente), d.cod_med, d.credito == 0 ? 1 : d.credito, d.edad, d.sel_precio,
            tx(d.licencia), tx(d.registro), d.cod_div,       bandera(d.prospecto)};
}

QString marcas(int n)
{
    QStringList m;
    for (int i = 0; i < n; ++i)
        m << QStringLiteral("?");
    return m.join(QStringLiteral(", "));
}

// The copy of a new client into the replica company database (same server), when it does not
// hold that identity yet. SQLite companies are single files: no other database is reachable.
void copiar_a_replica(const DatosCliente& d, int nro_casa, double descuento)
{
    if (!conexion().es_mysql())
        return;
    const QString base = empresa().empresa_emp_replica.trimmed();
    if (base.isEmpty())
        return;
    const QString tabla = identificador(base, conexion().backend()) + QStringLiteral(".clientes");
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT tipo FROM ") + tabla + QStringLiteral(" WHERE tipo = ? AND codigo = ?"),
             {d.tipo, d.codigo});
    if (!rs.eof())
        return;
    rs.cerrar();
    qlonglong ultimo = 0;
    insertar_con_numero_libre([&] { return formatear_codcli(siguiente_codigo_cliente(base), ultimo); },
                              [&](const QString& codcli) {
                                  conexion().ejecutar(QStringLiteral("INSERT INTO ") + tabla + QStringLiteral(" (") +
                                                          QLatin1String(kColumnasInsercion) + QStringLiteral(") VALUES (") +
                                                          marcas(34) + QStringLiteral(")"),
                                                      valores_insercion(d, nro_casa, descuento, d.direccion, d.dircobro, codcli));
                              });
}

void guardar_direcciones(const QString& tipo, const QString& codigo, const DetallesCliente& det)
{
    Conexion& c = conexion();
    for (const auto& dir : det.direcciones) {
        if (dir.id > 0 &&
            c.ejecutar(QStringLiteral("UPDATE ot_direccion SET otd_direccion = ? WHERE otd_id = ?"), {dir.texto, dir.id}) > 0)
            continue;
        c.ejecutar(QStringLiteral("INSERT INTO ot_direccion (otd_direccion, otd_tipo, otd_codcli) VALUES (?, ?, ?)"),
                   {dir.texto, tipo, codigo});
        registrar_auditoria(QStringLiteral("Actualizó la dirección ") + dir.texto, nullptr);
    }
}

void guardar_contactos(const QString& codprov, const QString& tipo, const QString& codigo, QTreeWidget* lista)
{
    // The shared routine shows its own failure and undoes the whole transaction.
    if (lista && !guardar_contactos_lista(codprov, tipo, codigo, lista))
        throw Rechazo{};
}

}  // namespace

QStringList formas_pago_cliente()
{
    return {QStringLiteral("Efectivo"), QStringLiteral("Cheque"), QStringLiteral("Transferencia"),
            QStringLiteral("Depósito"), QStringLiteral("50%OC 50%Crédito")};
}

bool es_codigo_nuevo(const QString& texto)
{
    const QString t = texto.trimmed();
    return t.isEmpty() || t == kNuevo;
}

QString rellenar_cedula(const QString& tipo, const QString& numero)
{
    if (tipo != QLatin1String("V") || numero.size() >= 9)
        return numero;
    bool ok = false;
    const qlonglong n = numero.toLongLong(&ok);
    return ok && n >= 0 ? QStringLiteral("%1").arg(n, 9, 10, QLatin1Char('0')) : numero;
}

int bandera(bool marcada) { return marcada ? sesion().dialecto_verdadero : 0; }

void avisar_error(const std::exception& e)
{
    if (const auto* bd = dynamic_cast<const ErrorBD*>(&e))
        mostrar_advertencia(QString(), bd->mensaje());
    else
        mostrar_advertencia(QString(), QString::fromUtf8(e.what()));
}

bool permiso_maestro(const QString& menu, int clase)
{
    Conexion& c = conexion();
    const QString clave = sesion().usuario_tipo_codigo;
    if (tiene_permiso_accion(c, clave, menu, 0) == sesion().dialecto_verdadero ||
        tiene_permiso_accion(c, clave, menu, clase) == 0) {
        mostrar_advertencia(kSinPermisoAccion);
        return false;
    }
    return true;
}

bool validar_cliente(const DatosCliente& d)
{
    return campos_faltantes_cliente(d).isEmpty();
}

QStringList campos_faltantes_cliente(const DatosCliente& d)
{
    QStringList r;
    if (d.tipo.isEmpty()) r << QStringLiteral("Tipo");
    if (d.codigo.isEmpty()) r << QStringLiteral("Rif/Cédula");
    if (d.nombre.isEmpty()) r << QStringLiteral("Contacto");
    if (d.razonsocial.isEmpty()) r << QStringLiteral("Razón Social");
    if (d.direccion.isEmpty()) r << QStringLiteral("Dirección");
    if (d.cod_pro.isNull()) r << QStringLiteral("Profesión");
    return r;
}

std::optional<QVariantMap> leer_cliente(const QString& tipo, const QString& codigo, const QString& codcli)
{
    Recordset rs;
    if (!codcli.isEmpty())
        rs.abrir(QStringLiteral("SELECT * FROM clientes WHERE codcli = ?"), {codcli});
    else
        rs.abrir(QStringLiteral("SELECT * FROM clientes WHERE codigo = ? AND tipo = ?"), {codigo, tipo});
    if (rs.eof())
        return std::nullopt;
    QVariantMap m;
    for (int i = 0; i < rs.cantidad_campos(); ++i)
        m.insert(rs.nombre_campo(i).toLower(), rs.campo(i));
    return m;
}

static QString describir(Recordset& rs)
{
    if (rs.eof())
        return {};
    return rs.texto(QStringLiteral("codcli")) + QLatin1Char(' ') + rs.texto(QStringLiteral("tipo")) + QLatin1Char(' ') +
           rs.texto(QStringLiteral("codigo")) + QLatin1Char(' ') + rs.texto(QStringLiteral("razonsocial"));
}

// The description of a client other than (tipo, codigo) whose internal code is codcli.
static QString codcli_de_otro(const QString& codcli, const QString& tipo, const QString& codigo)
{
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT codcli, tipo, codigo, razonsocial FROM clientes WHERE codcli = ? AND NOT (tipo = ? AND "
                            "codigo = ?)"),
             {codcli, tipo, codigo});
    return describir(rs);
}

QString validar_cod_cliente(const QString& codcli)
{
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT codcli, tipo, codigo, razonsocial FROM clientes WHERE codcli = ?"), {codcli});
    return describir(rs);
}

QString describir_cliente(const QString& tipo, const QString& codigo)
{
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT codcli, tipo, codigo, razonsocial FROM clientes WHERE tipo = ? AND codigo = ?"),
             {tipo, codigo});
    return describir(rs);
}

QString codigo_interno_cliente(const QString& tipo, const QString& codigo) {
    if (codigo.isEmpty()) return {};
    Recordset rs;
    if (tipo.isEmpty())
        rs.abrir(QStringLiteral("SELECT codcli FROM clientes WHERE codigo = ?"), {codigo});
    else
        rs.abrir(QStringLiteral("SELECT codcli FROM clientes WHERE tipo = ? AND codigo = ?"), {tipo, codigo});
    return rs.eof() ? QString() : rs.texto(QStringLiteral("codcli")).trimmed();
}

QString siguiente_codcli(const QString& base)
{
    qlonglong ultimo = 0;
    return formatear_codcli(siguiente_codigo_cliente(base), ultimo);
}

void copiar_a_log(const QString& tabla, const QString& log, const QString& condicion, const QVariantList& valores)
{
    const QStringList destino = columnas_tabla(log);
    QStringList comunes;
    for (const QString& c : columnas_tabla(tabla))
        if (destino.contains(c, Qt::CaseInsensitive) && c.compare(QLatin1String("usuario"), Qt::CaseInsensitive) != 0 &&
            c.compare(QLatin1String("equipo"), Qt::CaseInsensitive) != 0 &&
            c.compare(QLatin1String("modificado"), Qt::CaseInsensitive) != 0)
            comunes << identificador(c, conexion().backend());
    if (comunes.isEmpty())
        throw ErrorBD(QStringLiteral("La tabla ") + log + QStringLiteral(" no existe"));
    const QString lista = comunes.join(QStringLiteral(", "));
    QVariantList v{sesion().usuario_nombre, direccion_estacion()};
    v += valores;
    conexion().ejecutar(QStringLiteral("INSERT INTO %1 (%2, usuario, equipo, modificado) SELECT %2, ?, ?, NOW() FROM %3 WHERE %4")
                            .arg(log, lista, tabla, condicion),
                        v);
}

int dias_credito_cliente(const QString& texto)
{
    double dias = 0;
    if (!leer_numero_regional(texto, dias))
        return 0;
    const double entero = std::round(dias);
    if (entero < std::numeric_limits<int>::min() || entero > std::numeric_limits<int>::max())
        throw ErrorBD(texto_desbordamiento());
    return static_cast<int>(entero);
}

bool guardar_cliente(DatosCliente& d, const DetallesCliente& det, bool /*nuevo*/, const QString& titulo,
                     const QObject* formulario, const std::function<void(DatosCliente&)>& al_leer)
{
    if (!permiso_maestro(kMenuClientes, 2))
        return false;
    try {
        // a client whose internal-code box does not read "(Nuevo)": a stored client, or a new one
        // given a code of its own
        if (d.codcli.trimmed() != kNuevo && d.codigo.trimmed() != kNuevo && leer_opcion_empresa(QStringLiteral("cajas")) &&
            leer_opcion_empresa(QStringLiteral("pre_cla"))) {
            const QString supervisor = pedir_clave_supervisor();
            if (supervisor.isEmpty())
                return false;
            traspaso().clave_supervisor = supervisor;
            registrar_auditoria(QStringLiteral("Autorizado por ") + supervisor +
                                    QStringLiteral(" la modificación del cliente ") + d.razonsocial,
                                formulario);
        }
    } catch (const std::exception& e) {
        avisar_error(e);
        return false;
    }
    try {
        if (al_leer)
            al_leer(d);
    } catch (const std::exception& e) {
        avisar_error(e);
        return false;
    }
    if (!validar_cliente(d)) {
        mostrar_advertencia(kCamposObligatorios);
        return false;
    }
    // The values that are not plain text.
    int nro_casa = 0;
    if (!d.nro_casa.trimmed().isEmpty()) {
        bool ok = false;
        nro_casa = d.nro_casa.trimmed().toInt(&ok);
        if (!ok) {
            mostrar_advertencia(QString(), texto_tipos_no_coinciden());
            return false;
        }
    }
    double descuento = 0;
    if (!leer_numero_regional(d.descuento, descuento)) {
        mostrar_advertencia(QString(), texto_tipos_no_coinciden());
        return false;
    }
    const QString direccion = una_linea(d.direccion);
    const QString dircobro = una_linea(d.dircobro);
    // What was typed is stored whole or refused, on both back ends alike.
    const QString largo = revisar_textos(
        conexion(), QStringLiteral("clientes"),
        {{QStringLiteral("codigo"), d.codigo, QStringLiteral("Código")},
         {QStringLiteral("nombre"), d.nombre, QStringLiteral("Contacto")},
         {QStringLiteral("razonsocial"), d.razonsocial, QStringLiteral("Razón Social")},
         {QStringLiteral("tel1"), d.tel1, QStringLiteral("Teléfono 1")},
         {QStringLiteral("tel2"), d.tel2, QStringLiteral("Teléfono 2")},
         {QStringLiteral("direccion"), direccion, QStringLiteral("Dirección")},
         {QStringLiteral("email"), d.email, QStringLiteral("E-Mail")},
         {QStringLiteral("cc_cxc"), d.cc_cxc, QStringLiteral("Cuenta Contable")},
         {QStringLiteral("licencia"), d.licencia, QStringLiteral("Licencia")},
         {QStringLiteral("registro"), d.registro, QStringLiteral("Registro")},
         {QStringLiteral("dircobro"), dircobro, QStringLiteral("Dirección de Cobro")},
         {QStringLiteral("notas"), d.notas, QStringLiteral("Notas")},
         {QStringLiteral("observacion"), d.observacion, QStringLiteral("Observación")}});
    if (!largo.isEmpty()) {
        mostrar_advertencia(QString(), largo);
        return false;
    }
    QString codcli = d.codcli.trimmed();
    try {
        unidad_de_trabajo(conexion(), [&] {
            codcli = d.codcli.trimmed();  // a new attempt proposes the code again
            Conexion& c = conexion();
            QString accion = QStringLiteral("Modificó");
            // The row of this identity is updated when it exists, also while the form enters a new
            // client; only when none matches is the client inserted.
            QString sql = QStringLiteral(
                "UPDATE clientes SET nombre = ?, razonsocial = ?, tel1 = ?, tel2 = ?, direccion = ?, email = ?, "
                "nro_casa = ?, tipo_pro = ?, juridico = ?, cc_cxc = ?, id_iva = ?, cod_pro = ?, fec_ncto = ?, "
                "cod_zona = ?, id_trab = ?, descuento = ?, cod_div = ?, inactivo = ?, licencia = ?, registro = ?, "
                "sel_precio = ?, paciente = ?, edad = ?, cod_med = ?, cod_edo = ?, cod_ciu = ?, cla_id = ?, "
                "credito = ?, dircobro = ?, notas = ?, observacion = ?, prospecto = ?");
            QVariantList v{tx(d.nombre), tx(d.razonsocial), tx(d.tel1),  tx(d.tel2),   tx(direccion),
                           tx(d.email),  nro_casa,          d.tipo_pro,   bandera(d.juridico), tx(d.cc_cxc),
                           d.id_iva,     d.cod_pro,         d.fec_ncto,   d.cod_zona,   d.id_trab,
                           descuento,    d.cod_div,         bandera(d.inactivo), tx(d.licencia), tx(d.registro),
                           d.sel_precio, bandera(d.paciente), d.edad,     d.cod_med,    d.cod_edo,
                           d.cod_ciu,    d.cla_id,          d.credito,    tx(dircobro), tx(d.notas),
                           tx(d.observacion), bandera(d.prospecto)};
            // An internal code box without a code keeps the stored code.
            if (!es_codigo_nuevo(codcli)) {
                const QString otro = codcli_de_otro(codcli, d.tipo, d.codigo);
                if (!otro.isEmpty())
                    throw Rechazo{kCodigoClienteExiste + otro};
                sql += QStringLiteral(", codcli = ?");
                v << codcli;
            }
            sql += QStringLiteral(" WHERE tipo = ? AND codigo = ?");
            v << d.tipo << d.codigo;
            const int filas = c.ejecutar(sql, v);
            if (filas > 0 && es_codigo_nuevo(codcli))
                codcli = codigo_interno_cliente(d.tipo, d.codigo);  // the stored code stays
            if (filas == 0) {
                const QString otro = validar_cod_cliente(d.codigo);
                if (!otro.isEmpty())
                    throw Rechazo{kCodigoClienteExiste + otro};
                accion = QStringLiteral("Registró");
                const QString insertar = QStringLiteral("INSERT INTO clientes (") + QLatin1String(kColumnasInsercion) +
                                         QStringLiteral(") VALUES (") + marcas(34) + QStringLiteral(")");
                if (es_codigo_nuevo(codcli)) {
                    qlonglong ultimo = 0;
                    codcli = insertar_con_numero_libre(
                        [&] { return formatear_codcli(siguiente_codigo_cliente(), ultimo); },
                        [&](const QString& n) {
                            try {
                                c.ejecutar(insertar, valores_insercion(d, nro_casa, descuento, direccion, dircobro, n));
                            } catch (const ErrorBD& e) {
                                // another workstation stored this identity meanwhile: no new code helps
                                if (es_clave_duplicada(e) && !describir_cliente(d.tipo, d.codigo).isEmpty())
                                    throw Rechazo{kCodigoClienteExiste + describir_cliente(d.tipo, d.codigo)};
                                throw;
                            }
                        });
                } else {
                    const QString otro_codigo = validar_cod_cliente(codcli);
                    if (!otro_codigo.isEmpty())
                        throw Rechazo{kCodigoClienteExiste + otro_codigo};
                    c.ejecutar(insertar, valores_insercion(d, nro_casa, descuento, direccion, dircobro, codcli));
                }
                copiar_a_replica(d, nro_casa, descuento);
            }
            copiar_a_log(QStringLiteral("clientes"), QStringLiteral("log_clientes"),
                         QStringLiteral("tipo = ? AND codigo = ?"), {d.tipo, d.codigo});
            traspaso().auditoria_accion = accion;
            registrar_auditoria(accion + QLatin1Char(' ') + titulo + QLatin1Char(' ') + d.codigo + QLatin1Char(' '),
                                formulario);
            guardar_contactos(QString(), d.tipo, d.codigo, det.contactos);
            guardar_direcciones(d.tipo, d.codigo, det);
        });
    } catch (const Rechazo& r) {
        if (!r.mensaje.isEmpty())
            mostrar_advertencia(r.mensaje);
        return false;
    } catch (const std::exception& e) {
        avisar_error(e);
        return false;
    }
    d.codcli = codcli;
    traspaso().busqueda_valor2 = d.tipo;
    traspaso().busqueda_codigo = d.codigo;
    return true;
}

bool eliminar_cliente(const QString& tipo, const QString& codigo, const QString& titulo, const QObject* formulario)
{
    try {
        unidad_de_trabajo(conexion(), [&] {
            conexion().ejecutar(QStringLiteral("DELETE FROM clientes WHERE tipo = ? AND codigo = ?"), {tipo, codigo});
            traspaso().auditoria_accion = QStringLiteral("Eliminó");
            registrar_auditoria(QStringLiteral("Eliminó ") + titulo + QLatin1Char(' ') + codigo + QLatin1Char(' '), formulario);
        });
        return true;
    } catch (const std::exception& e) {
        avisar_error(e);
        return false;
    }
}

std::vector<DireccionCliente> leer_direcciones(const QString& tipo, const QString& codigo)
{
    std::vector<DireccionCliente> r;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT otd_id, otd_direccion FROM ot_direccion WHERE otd_tipo = ? AND otd_codcli = ?"),
             {tipo, codigo});
    for (; !rs.eof(); rs.siguiente())
        r.push_back({rs.entero(QStringLiteral("otd_id")), rs.texto(QStringLiteral("otd_direccion"))});
    return r;
}

void eliminar_direccion_cliente(QTreeWidget* lista, int id, int fila)
{
    if (fila == 1)
        return;
    conexion().ejecutar(QStringLiteral("DELETE FROM ot_direccion WHERE otd_id = ?"), {id});
    if (fila >= 1 && fila <= lista->topLevelItemCount())
        delete lista->takeTopLevelItem(fila - 1);
}

}  // namespace morvel
