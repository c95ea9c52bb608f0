#include "core/db/procedimientos_certificados.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/rutinas_servidor.h"

#include <QDate>
#include <QDateTime>

#include <deque>
#include <vector>

namespace morvel {

namespace {

struct Columna {
    const char* nombre;
    const char* tipo;  // the argument's type on the server
};

constexpr const char* kTexto = "VARCHAR(255)";
// Dates travel as "YYYY-MM-DD" text, or the empty text for no date, which the row stores as NULL.
constexpr const char* kFecha = "VARCHAR(10)";

// The arguments of registrarCertificado after the id, in the call's order: the certificate's
// columns but id and nro_cinta, with drueda after fecha_comp and idmoto, idcolor (digit texts) last.
const std::vector<Columna>& columnas_certificado_servidor()
{
    static const std::vector<Columna> c{
        {"plantilla", "INT"},        {"tipo_doc", kTexto},      {"nro_doc", "INT"},          {"empresa", kTexto},
        {"fecha_emision", kFecha},   {"factura1", kTexto},      {"fecha_factura", kFecha},   {"placa", kTexto},
        {"marca", kTexto},           {"modelo", kTexto},        {"ano_fab", "INT"},          {"serial_niv", kTexto},
        {"ano_mod", "INT"},          {"serial_cha", kTexto},    {"serial_mot", kTexto},      {"serial_car", kTexto},
        {"clase", kTexto},           {"tipo", kTexto},          {"uso", kTexto},             {"servicio", kTexto},
        {"color_pri", kTexto},       {"color_sec", kTexto},     {"nro_puesto", "INT"},       {"nro_ejes", "INT"},
        {"peso", "DOUBLE"},          {"cap_carga", "DOUBLE"},   {"pto_ent", kTexto},         {"pla_liq_gra", kTexto},
        {"fecha_planilla", kFecha},  {"fact_acq", kTexto},      {"fecha_acq", kFecha},       {"refeciv", kTexto},
        {"nro_homolo", kTexto},      {"fec_homolo", kFecha},    {"fecha_finc", kFecha},      {"asig_conc", kTexto},
        {"rif_conc", kTexto},        {"propiedad", kTexto},     {"consignado", kTexto},      {"rif_comp", kTexto},
        {"fact_comp", kTexto},       {"nom_comp", kTexto},      {"casa_comp", kTexto},       {"ave_comp", kTexto},
        {"urb_comp", kTexto},        {"ciu_comp", kTexto},      {"dis_comp", kTexto},        {"ent_comp", kTexto},
        {"cod_postal", kTexto},      {"cod_area", kTexto},      {"tel_hab", kTexto},         {"cod_area2", kTexto},
        {"tel_trab", kTexto},        {"emp_seguro", kTexto},    {"nro_poliza", kTexto},      {"fec_vtopol", kTexto},
        {"rese_dom", kTexto},        {"observaciones", kTexto}, {"rif_res", kTexto},         {"nro_cert", kTexto},
        {"imp_conc", "INT"},         {"fecha_comp", kFecha},    {"drueda", "INT"},           {"puerto", kTexto},
        {"dua", kTexto},             {"fecha_dua", kFecha},     {"tcombustible", kTexto},    {"idmoto", "VARCHAR(20)"},
        {"idcolor", "VARCHAR(20)"},
    };
    return c;
}

struct Catalogo {
    const char* tabla;
    const char* procedimiento;
    std::vector<Columna> columnas;
};

const std::vector<Catalogo>& catalogos()
{
    static const std::vector<Catalogo> c{
        {"cert_empresa", "actualizarCertEmpresa",
         {{"nombre", kTexto}, {"rif", kTexto}, {"refeciv", kTexto}, {"ff_refeciv", kFecha}}},
        {"cert_contenedor", "actualizarCertContenedor",
         {{"nombre", kTexto}, {"fecha_emision", kFecha}, {"factura1", kTexto}, {"puerto_entrada", kTexto}, {"refeciv", kTexto},
          {"Homologacion", kTexto}, {"f_homologacion", kFecha}, {"f_convenio", kFecha}, {"dua", kTexto}, {"f_dua", kFecha},
          {"activo", "INT"}, {"rif", kTexto}, {"empresa", kTexto}, {"puerto_entrada_txt", kTexto}}},
        {"cert_motos", "actualizarCertMotos",
         {{"modelo", kTexto}, {"marca", kTexto}, {"combustible", kTexto}, {"clase", kTexto}, {"tipo", kTexto}, {"uso", kTexto},
          {"servicio", kTexto}, {"diametro", "DOUBLE"}, {"puestos", "DOUBLE"}, {"ejes", "DOUBLE"}, {"peso", "DOUBLE"},
          {"carga", "DOUBLE"}, {"clase_txt", kTexto}, {"tipo_txt", kTexto}, {"uso_txt", kTexto}, {"servicio_txt", kTexto},
          {"combustible_txt", kTexto}, {"modelo_txt", kTexto}, {"activo", "INT"}, {"cod_marca", kTexto}}},
        {"cert_color", "actualizarCertColor",
         {{"nombre", kTexto}, {"codigo", kTexto}, {"idmoto", "INT"}, {"nombre2", kTexto}}},
    };
    return c;
}

// The argument marker of a column: its name in lower case.
QByteArray marca(const char* columna)
{
    return ':' + QByteArray(columna).toLower();
}

// The value a column takes from its argument: a date argument's empty text is no date.
QByteArray valor(const Columna& c)
{
    return qstrcmp(c.tipo, kFecha) == 0 ? "NULLIF(" + marca(c.nombre) + ", '')" : marca(c.nombre);
}

// The texts the procedures built from column lists point at; kept for the life of the program.
const char* guardar(QByteArray texto)
{
    static std::deque<QByteArray> textos;
    textos.push_back(std::move(texto));
    return textos.back().constData();
}

const std::vector<RutinaServidor>& rutinas()
{
    static const std::vector<RutinaServidor> r = [] {
        std::vector<RutinaServidor> v{
            {"consultarCertificados", "desde VARCHAR(10), hasta VARCHAR(10), texto VARCHAR(100)",
             "SELECT id, tipo_doc, nro_doc, nro_cert, fecha_planilla, rif_comp, nom_comp, rif_conc, asig_conc, serial_niv, "
             "nro_cinta FROM certificado WHERE fecha_planilla BETWEEN :desde AND :hasta AND (:texto = '' "
             "OR nom_comp LIKE CONCAT('%', :texto, '%') ESCAPE '!' OR rif_comp LIKE CONCAT('%', :texto, '%') ESCAPE '!' "
             "OR asig_conc LIKE CONCAT('%', :texto, '%') ESCAPE '!' OR rif_conc LIKE CONCAT('%', :texto, '%') ESCAPE '!') "
             "ORDER BY fecha_planilla, tipo_doc, nro_doc"},
            {"consultarCertificado", "id VARCHAR(40)", "SELECT * FROM certificado WHERE id = :id"},
            {"eliminarCertificado", "id VARCHAR(40)", "DELETE FROM certificado WHERE id = :id"},
            {"consultarContenedorCert", "", "SELECT * FROM cert_contenedor WHERE activo <> 0 ORDER BY id"},
            {"consultarMotosCert", "", "SELECT * FROM cert_motos WHERE activo <> 0 ORDER BY id"},
            {"consultarColorCert", "", "SELECT id, idmoto, nombre, nombre2, codigo FROM cert_color ORDER BY id"},
            {"consultarImpCertificados", "",
             "SELECT id, descripcion, Fuente, tamano, pos_x, pos_y, resaltada, sistema FROM cert_impresion ORDER BY id"},
            {"actualizarImpCertificado",
             "id INT, descripcion VARCHAR(100), sistema INT, pos_x DOUBLE, pos_y DOUBLE, resaltada INT, tamano INT, "
             "fuente VARCHAR(100)",
             "UPDATE cert_impresion SET descripcion = :descripcion, sistema = :sistema, pos_x = :pos_x, pos_y = :pos_y, "
             "resaltada = :resaltada, tamano = :tamano, Fuente = :fuente WHERE id = :id",
             "INSERT INTO cert_impresion (descripcion, sistema, pos_x, pos_y, resaltada, tamano, Fuente) "
             "VALUES (:descripcion, :sistema, :pos_x, :pos_y, :resaltada, :tamano, :fuente)"},
            {"eliminarImpCertificado", "id INT", "DELETE FROM cert_impresion WHERE id = :id"},
            {"consultarVarConfiguracion", "", "SELECT * FROM certificado WHERE 1 = 0"},
            {"consultarCertEmpresa", "", "SELECT id, nombre, rif, refeciv, ff_refeciv FROM cert_empresa ORDER BY id"},
            {"eliminarCertEmpresa", "id INT", "DELETE FROM cert_empresa WHERE id = :id"},
            {"consultarCertContenedor", "solo_activos INT",
             "SELECT * FROM cert_contenedor WHERE :solo_activos = 0 OR activo <> 0 ORDER BY id"},
            {"consultarCertMotos", "solo_activos INT",
             "SELECT * FROM cert_motos WHERE :solo_activos = 0 OR activo <> 0 ORDER BY id"},
            {"consultarCertColor", "idmoto INT",
             "SELECT * FROM cert_color WHERE :idmoto = 0 OR idmoto = :idmoto ORDER BY id"},
        };
        // registrarCertificado: every column but nro_cinta, the id first.
        QByteArray argumentos = "id VARCHAR(40)", asignaciones;
        for (const Columna& c : columnas_certificado_servidor()) {
            argumentos += ", " + QByteArray(c.nombre) + ' ' + c.tipo;
            asignaciones += QByteArray(asignaciones.isEmpty() ? "" : ", ") + c.nombre + " = " + valor(c);
        }
        v.push_back({"registrarCertificado", guardar(argumentos),
                     guardar("UPDATE certificado SET " + asignaciones + " WHERE id = :id")});
        for (const Catalogo& k : catalogos()) {
            QByteArray args = "id INT", lista, marcas, sets;
            for (const Columna& c : k.columnas) {
                args += ", " + marca(c.nombre).mid(1) + ' ' + c.tipo;
                const QByteArray sep = lista.isEmpty() ? "" : ", ";
                lista += sep + c.nombre;
                marcas += sep + valor(c);
                sets += sep + c.nombre + " = " + valor(c);
            }
            v.push_back({k.procedimiento, guardar(args),
                         guardar("UPDATE " + QByteArray(k.tabla) + " SET " + sets + " WHERE id = :id"),
                         guardar("INSERT INTO " + QByteArray(k.tabla) + " (" + lista + ") VALUES (" + marcas + ")")});
        }
        return v;
    }();
    return r;
}

const RutinaServidor& rutina(const char* nombre)
{
    for (const RutinaServidor& r : rutinas())
        if (qstrcmp(r.nombre, nombre) == 0)
            return r;
    throw ErrorBD(QStringLiteral("Procedimiento desconocido: ") + QLatin1String(nombre));
}

}  // namespace

bool crear_procedimientos_certificados(Conexion& c)
{
    const auto& r = rutinas();
    return crear_rutinas_servidor(c, r.data(), r.data() + r.size());
}

QStringList nombres_procedimientos_certificados()
{
    QStringList n;
    for (const RutinaServidor& r : rutinas())
        n.append(QLatin1String(r.nombre));
    return n;
}

const QStringList& argumentos_registrar_certificado()
{
    static const QStringList a = [] {
        QStringList l{QStringLiteral("id")};
        for (const Columna& c : columnas_certificado_servidor())
            l.append(QLatin1String(c.nombre));
        return l;
    }();
    return a;
}

QStringList columnas_catalogo_cert(const QString& tabla)
{
    for (const Catalogo& k : catalogos())
        if (tabla == QLatin1String(k.tabla)) {
            QStringList l;
            for (const Columna& c : k.columnas)
                l.append(QLatin1String(c.nombre));
            return l;
        }
    return {};
}

QVariantList argumentos_procedimiento_certificados(QVariantList valores)
{
    for (QVariant& v : valores) {
        if (v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime) {
            const QDate d = v.toDate();
            v = d.isValid() ? d.toString(QStringLiteral("yyyy-MM-dd")) : QStringLiteral("");
        }
    }
    return valores;
}

void abrir_procedimiento_certificados(Recordset& rs, Conexion& c, const char* nombre, const QVariantList& valores,
                                      bool desplazable)
{
    abrir_rutina_servidor(rs, c, rutina(nombre), argumentos_procedimiento_certificados(valores), desplazable);
}

void ejecutar_procedimiento_certificados(Conexion& c, const char* nombre, const QVariantList& valores)
{
    ejecutar_rutina_servidor(c, rutina(nombre), argumentos_procedimiento_certificados(valores));
}

}  // namespace morvel
