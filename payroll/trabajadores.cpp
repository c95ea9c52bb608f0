#include "payroll/trabajadores.h"

#include "core/rutinas/codigos_requeridos.h"

#include "core/archivos_texto.h"
#include "core/db/columnas.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/lectura_importacion.h"
#include "core/fechas.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/correlativos.h"
#include "core/sesion.h"
#include "core/valores.h"

#include <QLocale>

#include <limits>

namespace morvel {

namespace {

QVariant fecha_o_nulo(const QDate& d) { return d.isValid() ? QVariant(QDateTime(d, QTime(0, 0))) : QVariant(); }

int bandera(bool b) { return b ? sesion().dialecto_verdadero : 0; }

// A time of day in a date-time column: the hour and minute on the first day the seeded rows use.
QVariant hora_texto(const QTime& t)
{
    const QTime h = t.isValid() ? t : QTime(0, 0);
    return QDateTime(QDate(1900, 1, 1), QTime(h.hour(), h.minute()));
}

QTime leer_hora(const QVariant& v)
{
    if (v.isNull())
        return {};
    const QDateTime dt = v.toDateTime();
    if (dt.isValid())
        return dt.time();
    const QString s = v.toString().trimmed();
    QTime t = QTime::fromString(s.right(8), QStringLiteral("HH:mm:ss"));
    if (!t.isValid())
        t = QTime::fromString(s.right(5), QStringLiteral("HH:mm"));
    return t;
}

// Inserts a row under the highest code of the column + 1, proposed again when another
// workstation took it first.
int insertar_con_codigo_nuevo(Conexion& c, const QString& columna, const QString& tabla,
                              const std::function<void(int)>& insertar)
{
    const QString n = insertar_con_numero_libre(
        [&] {
            Recordset rs;
            rs.abrir(c, QStringLiteral("SELECT MAX(%1) FROM %2").arg(columna, tabla));
            return QString::number(rs.eof() ? 1 : a_entero(rs.campo(0)) + 1);
        },
        [&](const QString& codigo) { insertar(codigo.toInt()); });
    return n.toInt();
}

Trabajador leer_trabajador(const Recordset& rs)
{
    Trabajador t;
    t.id = rs.entero(QStringLiteral("Id_trabajador"));
    t.cedula = rs.texto(QStringLiteral("Cedula"));
    t.nombre = rs.texto(QStringLiteral("Nombre"));
    t.apellido = rs.texto(QStringLiteral("Apellido"));
    t.direccion = rs.texto(QStringLiteral("Direccion"));
    t.telefono_1 = rs.texto(QStringLiteral("Telefono_1"));
    t.telefono_2 = rs.texto(QStringLiteral("Telefono_2"));
    t.fecha_nac = rs.fecha(QStringLiteral("fecha_nac"));
    t.fecha_ing = rs.fecha(QStringLiteral("fecha_ing"));
    t.fecha_egr = rs.fecha(QStringLiteral("fecha_egr"));
    t.fecha_vcto = rs.fecha(QStringLiteral("fecha_vcto"));
    t.edo_civil = rs.texto(QStringLiteral("edo_civil"));
    t.sexo = rs.texto(QStringLiteral("sexo"));
    t.cond_laboral = rs.texto(QStringLiteral("cond_laboral"));
    t.venezolano = rs.texto(QStringLiteral("venezolano")) == QLatin1String("V");
    t.tipotrabajador = rs.nulo(QStringLiteral("tipotrabajador")) ? -1 : rs.entero(QStringLiteral("tipotrabajador"));
    t.tipocargo = rs.nulo(QStringLiteral("tipocargo")) ? -1 : rs.entero(QStringLiteral("tipocargo"));
    t.tipoturno = rs.nulo(QStringLiteral("tipoturno")) ? -1 : rs.entero(QStringLiteral("tipoturno"));
    t.vendedor = rs.entero(QStringLiteral("vendedor")) != 0;
    t.cobrador = rs.entero(QStringLiteral("cobrador")) != 0;
    t.instalador = rs.entero(QStringLiteral("instalador")) != 0;
    t.chofer = rs.entero(QStringLiteral("chofer")) != 0;
    t.rif = rs.texto(QStringLiteral("rif"));
    t.socio = rs.entero(QStringLiteral("socio"));
    t.porc_con = rs.doble(QStringLiteral("porc_con"));
    t.porc_est = rs.doble(QStringLiteral("porc_est"));
    t.comision = rs.doble(QStringLiteral("comision"));
    t.sueldo = rs.doble(QStringLiteral("sueldo"));
    return t;
}

}  // namespace

int guardar_trabajador(Conexion& c, const Trabajador& t)
{
    // The employee type, job position and shift the worker names (-1: none chosen) exist.
    const auto catalogo = [](const QString& nombre, const QString& tabla, const QString& columna, int valor, const QString& campo) {
        return codigo_requerido(nombre, false, tabla, {columna}, {valor < 0 ? QVariant() : QVariant(valor)}, campo);
    };
    exigir_codigos(c, {catalogo(QStringLiteral("tipo de empleado"), QStringLiteral("trab_tipo_empleado"), QStringLiteral("id_tipo_e"),
                                t.tipotrabajador, QStringLiteral("cmbTipot")),
                       catalogo(QStringLiteral("cargo"), QStringLiteral("trab_cargos"), QStringLiteral("id_cargo"), t.tipocargo,
                                QStringLiteral("cmbCargo")),
                       catalogo(QStringLiteral("turno"), QStringLiteral("trab_turno"), QStringLiteral("id_turno"), t.tipoturno,
                                QStringLiteral("cmbTurno"))});
    const QVariantList comunes{t.cedula, t.nombre, t.apellido, t.direccion, fecha_o_nulo(t.fecha_nac),
                               t.telefono_1, t.telefono_2, t.edo_civil, t.sexo, fecha_o_nulo(t.fecha_ing),
                               fecha_o_nulo(t.fecha_egr), t.cond_laboral,
                               t.venezolano ? QStringLiteral("V") : QStringLiteral("E"), t.tipotrabajador, t.tipocargo,
                               t.tipoturno, fecha_o_nulo(t.fecha_vcto), bandera(t.vendedor), bandera(t.cobrador),
                               bandera(t.instalador), t.rif, t.socio, t.porc_con, t.porc_est, bandera(t.chofer),
                               t.comision};
    return unidad_de_trabajo(c, [&]() -> int {
        if (t.id != 0) {
            QVariantList v = comunes;
            v << t.id;
            c.ejecutar(QStringLiteral("UPDATE trabajador SET Cedula = ?, Nombre = ?, Apellido = ?, Direccion = ?, "
                                      "fecha_nac = ?, Telefono_1 = ?, Telefono_2 = ?, edo_civil = ?, sexo = ?, "
                                      "fecha_ing = ?, fecha_egr = ?, cond_laboral = ?, venezolano = ?, tipotrabajador = ?, "
                                      "tipocargo = ?, tipoturno = ?, fecha_vcto = ?, vendedor = ?, cobrador = ?, "
                                      "instalador = ?, rif = ?, socio = ?, porc_con = ?, porc_est = ?, chofer = ?, "
                                      "comision = ? WHERE Id_trabajador = ?"),
                       v);
            return t.id;
        }
        const int id = insertar_con_codigo_nuevo(c, QStringLiteral("Id_trabajador"), QStringLiteral("trabajador"), [&](int n) {
            QVariantList v{n};
            v << comunes << 0.0;
            c.ejecutar(QStringLiteral("INSERT INTO trabajador (Id_trabajador, Cedula, Nombre, Apellido, Direccion, "
                                      "fecha_nac, Telefono_1, Telefono_2, edo_civil, sexo, fecha_ing, fecha_egr, "
                                      "cond_laboral, venezolano, tipotrabajador, tipocargo, tipoturno, fecha_vcto, "
                                      "vendedor, cobrador, instalador, rif, socio, porc_con, porc_est, chofer, comision, "
                                      "sueldo, foto, zurdo) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                      "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '', 0)"),
                       v);
        });
        // the new worker gets every additional field that exists, without a value: one row per
        // key, even when the workers' rows of a key disagree on its description or type
        c.ejecutar(QStringLiteral("INSERT INTO trab_datos_adicionales (Id_trabajador, id_adicional, descripcion, tipo, valor_3) "
                                  "SELECT ?, id_adicional, MIN(descripcion), MIN(tipo), 0 FROM trab_datos_adicionales "
                                  "WHERE Id_trabajador <> ? GROUP BY id_adicional"),
                   {id, id});
        return id;
    });
}

std::optional<Trabajador> buscar_trabajador(Conexion& c, const QString& cedula_o_id)
{
    // the identity number compared as typed; a whole number (blanks around it aside) is an id too
    const QString texto = cedula_o_id;
    if (texto.isEmpty())
        return std::nullopt;
    bool entero = false;
    const qlonglong n = texto.toLongLong(&entero);
    Recordset rs;
    if (entero && n >= 0 && n <= 2147483647)
        rs.abrir(c, QStringLiteral("SELECT * FROM trabajador WHERE Cedula = ? OR Id_trabajador = ?"), {texto, n});
    else
        rs.abrir(c, QStringLiteral("SELECT * FROM trabajador WHERE Cedula = ?"), {texto});
    if (rs.eof())
        return std::nullopt;
    return leer_trabajador(rs);
}

void eliminar_trabajador(Conexion& c, int id)
{
    unidad_de_trabajo(c, [&] {
        c.ejecutar(QStringLiteral("DELETE FROM trab_datos_adicionales WHERE Id_trabajador = ?"), {id});
        c.ejecutar(QStringLiteral("DELETE FROM trabajador WHERE Id_trabajador = ?"), {id});
    });
}

// ---- additional fields

QString clave_dato_adicional(const QString& tecleada) { return QLatin1Char('A') + tecleada.trimmed().toUpper(); }

bool existe_dato_adicional(Conexion& c, const QString& clave)
{
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT id_adicional FROM trab_datos_adicionales WHERE id_adicional = ?"), {clave});
    return !rs.eof();
}

void definir_dato_adicional(Conexion& c, const QString& clave, const QString& descripcion, int tipo)
{
    unidad_de_trabajo(c, [&] {
        c.ejecutar(QStringLiteral("INSERT INTO trab_datos_adicionales (Id_trabajador, id_adicional, descripcion, tipo, valor_3) "
                                  "SELECT Id_trabajador, ?, ?, ?, 0 FROM trabajador"),
                   {clave, descripcion, tipo});
    });
}

std::vector<DatoAdicional> listar_datos_adicionales(Conexion& c, int id_trabajador)
{
    std::vector<DatoAdicional> r;
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT * FROM trab_datos_adicionales WHERE Id_trabajador = ?"), {id_trabajador});
    for (; !rs.eof(); rs.siguiente()) {
        DatoAdicional d;
        d.clave = rs.texto(QStringLiteral("id_adicional"));
        d.descripcion = rs.texto(QStringLiteral("descripcion"));
        d.tipo = rs.entero(QStringLiteral("tipo"));
        switch (d.tipo) {
        case 1:
            d.letra = QStringLiteral("N");
            if (!rs.nulo(QStringLiteral("valor_1")))
                d.valor = numero_editable(rs.doble(QStringLiteral("valor_1")));
            break;
        case 2:
            d.letra = QStringLiteral("T");
            d.valor = rs.texto(QStringLiteral("valor_2"));
            break;
        case 3:
            d.letra = QStringLiteral("L");
            if (!rs.nulo(QStringLiteral("valor_3")))
                d.valor = rs.entero(QStringLiteral("valor_3")) != 0 ? QStringLiteral("1") : QStringLiteral("0");
            break;
        default:
            d.letra = QStringLiteral("F");
            d.fecha = rs.fecha(QStringLiteral("valor_4"));
            if (d.fecha.isValid())
                d.valor = QLocale().toString(d.fecha, QLocale::ShortFormat);
        }
        r.push_back(d);
    }
    return r;
}

void guardar_dato_adicional(Conexion& c, int id_trabajador, const QString& clave, const QString& letra,
                            const QString& texto, const QDate& fecha)
{
    QString columna;
    QVariant valor;
    int tipo = 4;
    if (letra == QLatin1String("N")) {
        double n = 0;
        if (!leer_numero_regional(texto.trimmed(), n))
            throw ErrorBD(texto_tipos_no_coinciden());
        columna = QStringLiteral("valor_1"), valor = n, tipo = 1;
    } else if (letra == QLatin1String("T")) {
        columna = QStringLiteral("valor_2"), valor = texto, tipo = 2;
    } else if (letra == QLatin1String("L")) {
        bool ok = false;
        const int n = texto.trimmed().toInt(&ok);
        if (!ok)
            throw ErrorBD(texto_tipos_no_coinciden());
        columna = QStringLiteral("valor_3"), valor = n, tipo = 3;
    } else {
        columna = QStringLiteral("valor_4"), valor = fecha_o_nulo(fecha);
    }
    // the row of the letter's own type: a field of another type, which the list shows as a date,
    // takes no value
    c.ejecutar(QStringLiteral("UPDATE trab_datos_adicionales SET %1 = ? WHERE Id_trabajador = ? AND id_adicional = ? AND tipo = ?")
                   .arg(columna),
               {valor, id_trabajador, clave, tipo});
}

// ---- catalogues

int guardar_cargo(Conexion& c, int id_cargo, const QString& descripcion)
{
    return unidad_de_trabajo(c, [&]() -> int {
        if (id_cargo != 0) {
            c.ejecutar(QStringLiteral("UPDATE trab_cargos SET descripcion = ? WHERE id_cargo = ?"), {descripcion, id_cargo});
            return id_cargo;
        }
        return insertar_con_codigo_nuevo(c, QStringLiteral("id_cargo"), QStringLiteral("trab_cargos"), [&](int n) {
            c.ejecutar(QStringLiteral("INSERT INTO trab_cargos (id_cargo, descripcion) VALUES (?, ?)"), {n, descripcion});
        });
    });
}

void eliminar_cargo(Conexion& c, int id_cargo)
{
    c.ejecutar(QStringLiteral("DELETE FROM trab_cargos WHERE id_cargo = ?"), {id_cargo});
}

int guardar_tipo_empleado(Conexion& c, int id_tipo_e, const QString& descripcion, bool variable, int id_cc)
{
    return unidad_de_trabajo(c, [&]() -> int {
        if (id_tipo_e != 0) {
            c.ejecutar(QStringLiteral("UPDATE trab_tipo_empleado SET descripcion = ?, variable = ?, id_cc = ? WHERE id_tipo_e = ?"),
                       {descripcion, bandera(variable), id_cc, id_tipo_e});
            return id_tipo_e;
        }
        return insertar_con_codigo_nuevo(c, QStringLiteral("id_tipo_e"), QStringLiteral("trab_tipo_empleado"), [&](int n) {
            c.ejecutar(QStringLiteral("INSERT INTO trab_tipo_empleado (id_tipo_e, descripcion, variable, id_cc) VALUES (?, ?, ?, ?)"),
                       {n, descripcion, bandera(variable), id_cc});
        });
    });
}

int importar_tipos_empleado(Conexion& c, const QString& ruta, bool con_titulo, bool vaciar, const QString& modulo)
{
    const ArchivoImportacion archivo = exigir_archivo_importacion(ruta, con_titulo);
    // Every line is read and checked before anything is deleted or written.
    const LimiteTexto lim = limite_columna(c, QStringLiteral("trab_tipo_empleado"), QStringLiteral("descripcion"));
    // A code given again updates the type an earlier line wrote.
    std::vector<std::pair<int, QString>> tipos;
    try {
        for (const LineaImportacion& l : archivo.lineas) {
            l.exigir_campos(2);
            const int codigo = int(l.entero(0, QStringLiteral("Código"), std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
            tipos.emplace_back(codigo, l.texto(1, QStringLiteral("Descripción"), lim));
        }
    } catch (const ErrorLinea& e) {
        throw ErrorBD(e.texto());
    }
    return unidad_de_trabajo(c, [&]() -> int {
        // a file without data lines imports nothing: every type stays
        if (vaciar && !tipos.empty())
            c.ejecutar(QStringLiteral("DELETE FROM trab_tipo_empleado"));
        int tomadas = 0;
        for (const auto& [codigo, descripcion] : tipos) {
            Recordset rs;
            rs.abrir(c, QStringLiteral("SELECT id_tipo_e FROM trab_tipo_empleado WHERE id_tipo_e = ?"), {codigo});
            const bool existe = !rs.eof();
            rs.cerrar();
            if (existe)
                c.ejecutar(QStringLiteral("UPDATE trab_tipo_empleado SET descripcion = ?, variable = 0, id_cc = 0 WHERE id_tipo_e = ?"),
                           {descripcion, codigo});
            else
                c.ejecutar(QStringLiteral("INSERT INTO trab_tipo_empleado (id_tipo_e, descripcion, variable, id_cc) VALUES (?, ?, 0, 0)"),
                           {codigo, descripcion});
            registrar_auditoria(c, sesion().usuario_nombre,
                                QStringLiteral("Incluyó el Registro tipo de Empleado ") + QString::number(codigo) +
                                    QLatin1Char(' ') + descripcion,
                                modulo);
            ++tomadas;
        }
        return tomadas;
    });
}

QString texto_tipo_turno(int tipo)
{
    switch (tipo) {
    case 1: return QStringLiteral("Nocturno");
    case 2: return QStringLiteral("Mixto");
    default: return QStringLiteral("Diurno");
    }
}

std::vector<Turno> listar_turnos(Conexion& c)
{
    std::vector<Turno> r;
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT * FROM trab_turno"));
    for (; !rs.eof(); rs.siguiente()) {
        Turno t;
        t.id = rs.entero(QStringLiteral("id_turno"));
        t.descripcion = rs.texto(QStringLiteral("descripcion"));
        t.inicio = leer_hora(rs.campo(QStringLiteral("hora_inicio")));
        t.fin = leer_hora(rs.campo(QStringLiteral("hora_fin")));
        t.tipo = rs.entero(QStringLiteral("tipo_turno"));
        t.horas = rs.entero(QStringLiteral("hora_se"));
        r.push_back(t);
    }
    return r;
}

int guardar_turno(Conexion& c, const Turno& t)
{
    return unidad_de_trabajo(c, [&]() -> int {
        if (t.id != 0) {
            c.ejecutar(QStringLiteral("UPDATE trab_turno SET descripcion = ?, hora_inicio = ?, hora_fin = ?, tipo_turno = ?, "
                                      "hora_se = ? WHERE id_turno = ?"),
                       {t.descripcion, hora_texto(t.inicio), hora_texto(t.fin), t.tipo, t.horas, t.id});
            return t.id;
        }
        return insertar_con_codigo_nuevo(c, QStringLiteral("id_turno"), QStringLiteral("trab_turno"), [&](int n) {
            c.ejecutar(QStringLiteral("INSERT INTO trab_turno (id_turno, descripcion, hora_inicio, hora_fin, tipo_turno, hora_se) "
                                      "VALUES (?, ?, ?, ?, ?, ?)"),
                       {n, t.descripcion, hora_texto(t.inicio), hora_texto(t.fin), t.tipo, t.horas});
        });
    });
}

std::vector<DiaHorario> leer_horario(Conexion& c, int id_turno)
{
    std::vector<DiaHorario> r;
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT * FROM trab_turno_renglon WHERE id_turno = ? ORDER BY id_dia"), {id_turno});
    for (; !rs.eof(); rs.siguiente())
        r.push_back({rs.entero(QStringLiteral("id_dia")), leer_hora(rs.campo(QStringLiteral("entrada1"))),
                     leer_hora(rs.campo(QStringLiteral("salida1"))), leer_hora(rs.campo(QStringLiteral("entrada2"))),
                     leer_hora(rs.campo(QStringLiteral("salida2")))});
    return r;
}

bool guardar_dia_horario(Conexion& c, int id_turno, const DiaHorario& d, const QString& modulo)
{
    return unidad_de_trabajo(c, [&]() -> bool {
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT id_dia FROM trab_turno_renglon WHERE id_turno = ? AND id_dia = ?"), {id_turno, d.dia});
        const bool existe = !rs.eof();
        rs.cerrar();
        const QVariantList horas{hora_texto(d.entrada1), hora_texto(d.salida1), hora_texto(d.entrada2), hora_texto(d.salida2)};
        if (existe) {
            QVariantList v = horas;
            v << id_turno << d.dia;
            c.ejecutar(QStringLiteral("UPDATE trab_turno_renglon SET entrada1 = ?, salida1 = ?, entrada2 = ?, salida2 = ? "
                                      "WHERE id_turno = ? AND id_dia = ?"),
                       v);
        } else {
            QVariantList v{id_turno, d.dia};
            v << horas;
            c.ejecutar(QStringLiteral("INSERT INTO trab_turno_renglon (id_turno, id_dia, entrada1, salida1, entrada2, salida2) "
                                      "VALUES (?, ?, ?, ?, ?, ?)"),
                       v);
        }
        registrar_auditoria(c, sesion().usuario_nombre,
                            (existe ? QStringLiteral("Actualizó el día de la semana ") : QStringLiteral("Incluyó el día de la semana ")) +
                                nombre_dia_semana(d.dia),
                            modulo);
        return existe;
    });
}

}  // namespace morvel
