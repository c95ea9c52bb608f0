#include "lines/plantillas/variables_plantilla.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/fechas.h"
#include "core/rutinas/combinar_documento.h"
#include "core/ajustes_empresa.h"
#include "core/negocio/nomina.h"
#include "core/negocio/numeracion.h"
#include "core/negocio/terceros.h"
#include "core/numeros.h"
#include "core/rutinas/listas.h"

#include <QLocale>

namespace morvel {

namespace {

// The failures that end a computation: what was filled stays, the rest keeps its defaults.
[[noreturn]] void fallar(const QString& descripcion) { throw ErrorBD(descripcion); }
// A null value of `columna` is such a failure.
[[noreturn]] void falta_valor(const QString& columna) { fallar(texto_uso_no_valido_null() + QStringLiteral(" (") + columna + QLatin1Char(')')); }

// A text column copied as it is stored: a null one is a failure (only the columns read as text
// turn a null into an empty text).
QString copiado(const Recordset& rs, const QString& columna)
{
    if (rs.nulo(columna))
        falta_valor(columna);
    return rs.texto(columna);
}

void valores_cliente(const QString& tipo, const QString& codigo)
{
    std::vector<VariablePlantilla>& v = plantilla_variables();
    if (v.size() < 7)
        return;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT tipo, codigo, razonsocial, nombre, fec_ncto FROM clientes WHERE tipo = ? AND codigo = ?"), {tipo, codigo});
    if (rs.eof())
        return;
    v[0].valor = rs.texto(QStringLiteral("tipo")) + QLatin1Char(' ') + rs.texto(QStringLiteral("codigo"));
    v[1].valor = copiado(rs, QStringLiteral("razonsocial"));
    v[2].valor = copiado(rs, QStringLiteral("nombre"));
    const QDate f = rs.nulo(QStringLiteral("fec_ncto")) ? hoy() : rs.fecha(QStringLiteral("fec_ncto"));
    const QDate fecha = f.isValid() ? f : hoy();
    v[6].valor = nombre_mes(fecha.month()) + QLatin1Char(' ') + QString::number(fecha.year());
}


// Rows 0 to 57 of the contract catalogue: placeholder and description.
const char* const kContrato[][2] = {
    {"MORVEL_NOMBRE_TIT", "Nombre del Titular"},
    {"MORVEL_CEDULA_TIT", "Cédula del Titular"},
    {"MORVEL_CONTRA_TIT", "Contrato del titular"},
    {"MORVEL_COPLAN_TIT", "Código del plan asociado al contrato"},
    {"MORVEL_DEPLAN_TIT", "Descripción del plan asociado al contrato"},
    {"MORVEL_FECCTO_TIT", "Fecha del contrato"},
    {"MORVEL_DIRCOB_TIT", "Dirección de Cobro del Titular"},
    {"MORVEL_TELF01_TIT", "Teléfono del titular 01"},
    {"MORVEL_TELF02_TIT", "Teléfono del titular 02"},
    {"MORVEL_CODVEN_TIT", "Código del Vendedor"},
    {"MORVEL_NOMVEN_TIT", "Nombre del Vendedor"},
    {"MORVEL_CODCOB_TIT", "Código del Cobrador Actual"},
    {"MORVEL_NOMCOB_TIT", "Nombre del Cobrador Actual"},
    {"MORVEL_DIRFIS_TIT", "Dirección Fiscal del Titular"},
    {"MORVEL_TELF03_TIT", "Teléfono del titular 03"},
    {"MORVEL_TELF04_TIT", "Teléfono del titular 04"},
    {"MORVEL_CODCOB_ANT", "Código del Cobrador Anterior"},
    {"MORVEL_NOMCOB_ANT", "Nombre del Cobrador Anterior"},
    {"MORVEL_LAP45D_TIT", "Lapso de espera de 45 días"},
    {"MORVEL_LAP90D_TIT", "Lapso de espera de 90 días"},
    {"MORVEL_FECHAD_HOY", "Fecha del día de hoy"},
    {"MORVEL_FECHAP_USU", "Fecha del día colocada por el usuario"},
    {"MORVEL_FEC45D_HOY", "Fecha transcurridos los 45 días del lapso de espera"},
    {"MORVEL_FEC90D_HOY", "Fecha transcurridos los 90 días del lapso de espera"},
    {"MORVEL_NOMBRE_ANT", "Nombre del Titular anterior"},
    {"MORVEL_CEDULA_ANT", "Cédula del Titular anterior"},
    {"MORVEL_FECDIA_CTO", "Fecha día del contrato"},
    {"MORVEL_FECMES_CTO", "Fecha mes del contrato"},
    {"MORVEL_FENANO_CTO", "Fecha año del contrato"},
    {"MORVEL_NUMERO_SER", "Número del servicio"},
    {"MORVEL_CEDULA_DIF", "Cédula del Difunto"},
    {"MORVEL_NOMBRE_DIF", "Nombre del Difunto"},
    {"MORVEL_SVEDAD_DIF", "Edad del Difunto"},
    {"MORVEL_SRCEDU_TIT", "Cédula del titular asociado al contrato"},
    {"MORVEL_SRNOMB_TIT", "Nombre del titular asociado al contrato"},
    {"MORVEL_SRCEDU_SOL", "Cédula/Rif del solicitante del servicio"},
    {"MORVEL_SRNOMB_SOL", "Nombre del solictante asociado al servicio"},
    {"MORVEL_SRCAUS_DIF", "Causa de defunción del difunto"},
    {"MORVEL_SRCTTO_DIF", "Contrato asociado al servicio"},
    {"MORVEL_SRNACI_DIF", "Nacionalidad del difunto"},
    {"MORVEL_SRRELI_DIF", "Religión del difunto"},
    {"MORVEL_SRPROF_DIF", "Profesión del difunto"},
    {"MORVEL_SREDOC_DIF", "Estado civil del difunto"},
    {"MORVEL_SRLUGD_DIF", "Lugar de defunción"},
    {"MORVEL_SREDOD_DIF", "Estado de defunción"},
    {"MORVEL_SRCIUD_DIF", "Ciudad de defunción"},
    {"MORVEL_SRTIPO_DIF", "Tipo de servicio"},
    {"MORVEL_SRCEME_DIF", "Cementerio en el cual será sepultado"},
    {"MORVEL_SRCEDR_DIF", "Cédula del responsable del servicio"},
    {"MORVEL_SRNOMR_DIF", "Nombre del responsable del servicio"},
    {"MORVEL_SRFECD_DIF", "Fecha de defunción"},
    {"MORVEL_SRFECS_DIF", "Fecha del servicio"},
    {"MORVEL_CPRECI_CTT", "Precio del Contrato"},
    {"MORVEL_VALORC_CTT", "Valor de la cuota Contrato"},
    {"MORVEL_FECHAV_CTT", "Fecha de Vigencia del contrato"},
    {"MORVEL_FECHAC_CTT", "Fecha de Activación del contrato"},
    {"MORVEL_FECHAN_TIT", "FECHA NACIMIENTO"},
    {"MORVEL_EDADT_TIT", "EDAD TITULAR"},
};

QString dmy(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }
QString dmy(const Recordset& rs, const QString& col) { return dmy(rs.fecha(col)); }
QString dos(const QString& a, const QString& b) { return a + QLatin1Char(' ') + b; }
QString fecha_larga(const QDate& d) { return QLocale(QLocale::Spanish).toString(d, QStringLiteral("d-MMMM-yyyy")); }
QString monto(double v) { return formatear_numero(v, empresa().formato_numero); }

void valores_contrato(const ClavePlantilla& k)
{
    std::vector<VariablePlantilla>& v = plantilla_variables();
    if (v.size() < 103)
        return;
    const QVariantList clave{k.tipo_contrato, k.numero_contrato};
    // 1. The contract with its plan and holder.
    Recordset rs;
    rs.abrir(QStringLiteral(
                 "SELECT e.tipo_doc AS tipo_doc, e.Numero AS numero, e.codcli AS codcli, e.nomcli AS nomcli, e.codplan AS codplan, "
                 "e.fecha_ctto AS fecha_ctto, e.fecha_emision AS fecha_emision, e.Fecha_renova AS fecha_renova, e.meses AS meses, "
                 "e.precio AS precio, e.dir_cobro AS dir_cobro, e.tlf01_cp AS tlf01_cp, e.tlf02_cp AS tlf02_cp, e.cod_cob AS cod_cob, "
                 "e.cod_ase AS cod_ase, p.descripcion AS plan, c.tel1 AS tel1, c.tel2 AS tel2, c.direccion AS direccion, c.fec_ncto AS fec_ncto "
                 "FROM enccontrato e INNER JOIN plan_finan p ON p.cod_plan = e.codplan "
                 "INNER JOIN clientes c ON c.tipo = e.tipo AND c.codigo = e.codcli WHERE e.tipo_doc = ? AND e.Numero = ?"),
             clave);
    if (!rs.eof()) {
        v[0].valor = copiado(rs, QStringLiteral("nomcli"));
        v[1].valor = copiado(rs, QStringLiteral("codcli"));
        v[2].valor = copiado(rs, QStringLiteral("numero"));
        v[3].valor = copiado(rs, QStringLiteral("codplan"));
        v[4].valor = copiado(rs, QStringLiteral("plan"));
        v[5].valor = dmy(rs, QStringLiteral("fecha_ctto"));
        v[6].valor = rs.texto(QStringLiteral("dir_cobro"));
        v[7].valor = rs.texto(QStringLiteral("tel1"));
        v[8].valor = rs.texto(QStringLiteral("tel2"));
        const QDate nacimiento = rs.fecha(QStringLiteral("fec_ncto"));
        v[56].valor = dmy(nacimiento);
        // the holder's age needs the birth date: without it the computation ends here
        if (!nacimiento.isValid())
            falta_valor(QStringLiteral("fec_ncto"));
        v[57].valor = calcular_anios_cumplidos(nacimiento, hoy());
        if (!rs.nulo(QStringLiteral("cod_ase"))) {
            const int vendedor = rs.entero(QStringLiteral("cod_ase"));
            v[9].valor = QString::number(vendedor);
            v[10].valor = nombre_trabajador(vendedor, 0);
        }
        if (!rs.nulo(QStringLiteral("cod_cob"))) {
            const int cobrador = rs.entero(QStringLiteral("cod_cob"));
            v[11].valor = QString::number(cobrador);
            v[12].valor = nombre_trabajador(cobrador, 0);
        }
        v[13].valor = rs.texto(QStringLiteral("direccion"));
        v[14].valor = rs.texto(QStringLiteral("tlf01_cp"));
        v[15].valor = rs.texto(QStringLiteral("tlf02_cp"));
        const QDate contrato = rs.fecha(QStringLiteral("fecha_ctto"));
        if (contrato.isValid()) {
            v[26].valor = contrato.toString(QStringLiteral("dd"));
            v[27].valor = contrato.toString(QStringLiteral("MM"));
            v[28].valor = contrato.toString(QStringLiteral("yyyy"));
        }
        const double adicionales = 52 * total_adicionales_contrato(k.tipo_contrato, k.numero_contrato);
        const double precio = rs.doble(QStringLiteral("precio")) + adicionales;
        v[52].valor = monto(precio);
        // The instalment of a contract in months is its price over 52 (weekly instalments), as the
        // templates in use print it.
        v[53].valor = monto(rs.entero(QStringLiteral("meses")) > 0 ? precio / 52 : precio);
        v[54].valor = dmy(rs, QStringLiteral("fecha_renova"));
        const QDate emision = rs.fecha(QStringLiteral("fecha_emision"));
        v[55].valor = dmy(contrato.isValid() && emision.isValid() && contrato <= emision ? contrato.addDays(90) : contrato);
    }
    rs.cerrar();
    // 2. The covered persons, one slot each, nine at most.
    rs.abrir(QStringLiteral("SELECT a.nomcli AS nomcli, a.apecli AS apecli, a.fechanac AS fechanac, a.edad AS edad, a.tipo AS tipo, "
                            "a.codcli AS codcli, p.despar AS despar FROM autcontrato a INNER JOIN parentesco p ON p.codpar = a.codpar "
                            "WHERE a.tipo_doc = ? AND a.numero = ? ORDER BY a.idAut"),
             clave);
    for (int slot = 0; !rs.eof(); ++slot, rs.siguiente()) {
        // nine slots: a tenth person ends the computation, the nine filled
        if (slot == 9)
            fallar(QStringLiteral("Subíndice fuera del intervalo: el contrato cubre más de nueve personas"));
        const int f = 58 + 5 * slot;
        v[f].valor = dos(rs.texto(QStringLiteral("nomcli")), rs.texto(QStringLiteral("apecli")));
        v[f + 1].valor = dmy(rs, QStringLiteral("fechanac"));
        v[f + 2].valor = copiado(rs, QStringLiteral("edad"));
        v[f + 3].valor = dos(rs.texto(QStringLiteral("tipo")), rs.texto(QStringLiteral("codcli")));
        v[f + 4].valor = copiado(rs, QStringLiteral("despar"));
    }
    rs.cerrar();
    // 3. The previous collector.
    rs.abrir(QStringLiteral("SELECT cod_cob FROM modcontrato WHERE tipo_doc = ? AND numero = ? AND cod_cob IS NOT NULL "
                            "ORDER BY mod_id DESC"),
             clave);
    if (!rs.eof()) {
        const int cobrador = rs.entero(QStringLiteral("cod_cob"));
        v[16].valor = QString::number(cobrador);
        v[17].valor = nombre_trabajador(cobrador, 0);
    }
    // 4. Fixed rows.
    v[18].valor = QStringLiteral("45");
    v[19].valor = QStringLiteral("90");
    v[20].valor = fecha_larga(hoy());
    rs.cerrar();
    // 5. The previous holder.
    rs.abrir(QStringLiteral("SELECT tipo, codcli FROM modcontrato WHERE tipo_doc = ? AND numero = ? AND tipo IS NOT NULL "
                            "ORDER BY mod_id DESC"),
             clave);
    if (!rs.eof()) {
        v[24].valor = razon_social_cliente(rs.texto(QStringLiteral("tipo")), rs.texto(QStringLiteral("codcli")));
        v[25].valor = rs.texto(QStringLiteral("codcli"));
    }
    rs.cerrar();
    // 6. The service record.
    rs.abrir(QStringLiteral("SELECT * FROM serv_diarios WHERE ser_id = ?"), {k.servicio});
    if (rs.eof())
        return;
    auto t = [&rs](const char* c) { return rs.texto(QLatin1String(c)); };
    // a code of the record: a null one ends the computation
    auto codigo = [&rs](const char* c) {
        const QString columna = QLatin1String(c);
        if (rs.nulo(columna))
            falta_valor(columna);
        return rs.entero(columna);
    };
    auto descripcion = [&](const char* c, const char* tabla) { return buscar_descripcion_por_id(codigo(c), QLatin1String(tabla)); };
    v[29].valor = QString::number(k.servicio);
    v[30].valor = dos(t("tipo_dif"), t("cod_dif"));
    v[31].valor = copiado(rs, QStringLiteral("nom_dif"));
    if (rs.nulo(QStringLiteral("fec_ser")))
        falta_valor(QStringLiteral("fec_ser"));
    const std::optional<int> edad = calcular_edad_autorizado(t("tipo_dif"), t("cod_dif"), t("tipo_ctto"), t("cod_ctto"), t("tipo_tit"),
                                                             t("cod_tit"), rs.fecha(QStringLiteral("fec_ser")));
    if (!edad)
        fallar(QStringLiteral("No se encontró la fecha de nacimiento del difunto"));
    v[32].valor = QString::number(*edad);
    v[33].valor = buscar_titular_contrato(t("tipo_ctto"), t("cod_ctto"), 0);
    v[34].valor = buscar_titular_contrato(t("tipo_ctto"), t("cod_ctto"), 1);
    v[35].valor = dos(t("tipo_sol"), t("cod_sol"));
    v[36].valor = copiado(rs, QStringLiteral("nom_sol"));
    v[37].valor = t("cau_def");
    v[38].valor = dos(t("tipo_ctto"), t("cod_ctto"));
    v[39].valor = descripcion("cod_nac", "nacionalidad");
    v[40].valor = descripcion("cod_rel", "religion");
    v[41].valor = descripcion("cod_pro", "profesion");
    // a status that is none of the four, or none at all, is "Concubino"
    static const char* const kCivil[] = {"Soltero", "Casado", "Viudo", "Divorciado"};
    const int eci = rs.nulo(QStringLiteral("cod_eci")) ? -1 : rs.entero(QStringLiteral("cod_eci"));
    v[42].valor = QString::fromUtf8(eci >= 0 && eci < 4 ? kCivil[eci] : "Concubino");
    v[43].valor = copiado(rs, QStringLiteral("lug_def"));
    v[44].valor = descripcion("cod_edo", "estado");
    v[45].valor = descripcion("cod_ciu", "ciudad");
    v[46].valor = descripcion("cod_ser", "servicio");
    v[47].valor = descripcion("cod_cem", "cementerio");
    const int responsable = codigo("cod_res");
    v[48].valor = QString::number(responsable);
    v[49].valor = describir_trabajador(responsable, 0).trimmed();
    v[50].valor = dmy(rs, QStringLiteral("fec_def"));
    v[51].valor = dmy(rs, QStringLiteral("fec_ser"));
}

}  // namespace

void cargar_variables_plantilla_cliente()
{
    plantilla_variables() = {
        {QStringLiteral("MORVEL_RIF"), QString(), QStringLiteral("Rif del Cliente ")},
        {QStringLiteral("MORVEL_NOMBRE"), QString(), QStringLiteral("Razón Social del Cliente")},
        {QStringLiteral("MORVEL_CONTACTO"), QString(), QStringLiteral("Contacto Asociado al Cliente")},
        {QStringLiteral("MORVEL_VAR01_TRA"), QString(), QStringLiteral("Variable Personalizada 01")},
        {QStringLiteral("MORVEL_VAR02_TRA"), QString(), QStringLiteral("Variable Personalizada 02")},
        {QStringLiteral("MORVEL_FECHA_PER"), QString(), QStringLiteral("Fecha Personalizada")},
        {QStringLiteral("MORVEL_FECHA_ING"), QString(), QStringLiteral("Fecha de Registro del Cliente")},
    };
}

void cargar_variables_plantilla_contrato()
{
    std::vector<VariablePlantilla> v;
    v.reserve(103);
    for (const auto& fila : kContrato)
        v.push_back({QString::fromUtf8(fila[0]), QString(), QString::fromUtf8(fila[1])});
    for (int k = 1; k <= 9; ++k) {
        const QString kk = QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0'));
        const QString guion = QStringLiteral("-");
        v.push_back({QStringLiteral("MORVEL_BENE%1_TIT").arg(kk), guion, QStringLiteral("Nombre del Beneficicario")});
        v.push_back({QStringLiteral("MORVEL_FECH%1_BEF").arg(kk), guion, QStringLiteral("Fecha Nacimiento Beneficiario")});
        v.push_back({QStringLiteral("EDA%1_BEF").arg(kk), guion, QStringLiteral("Edad Beneficiario")});
        v.push_back({QStringLiteral("CEDU%1_BEF").arg(kk), guion, QStringLiteral("Cédula del beneficiario")});
        v.push_back({QStringLiteral("PARE%1_BEF").arg(kk), guion, QStringLiteral("Parentesco del Beneficiario con respecto al titular")});
    }
    plantilla_variables() = std::move(v);
}

void calcular_valores_plantilla(int tipo_plantilla, const ClavePlantilla& clave)
{
    if (tipo_plantilla == kPlantillaCliente)
        valores_cliente(clave.tipo_cliente, clave.codigo_cliente);
    else if (tipo_plantilla == kPlantillaContrato)
        valores_contrato(clave);
}

void calcular_valores_plantilla(int tipo_plantilla, const QString& tipo_cliente, const QString& codigo_cliente)
{
    ClavePlantilla k;
    k.tipo_cliente = tipo_cliente;
    k.codigo_cliente = codigo_cliente;
    calcular_valores_plantilla(tipo_plantilla, k);
}

std::optional<int> calcular_edad_autorizado(const QString& tipo_persona, const QString& codigo_persona, const QString& tipo_contrato,
                                            const QString& numero_contrato, const QString& tipo_afiliacion,
                                            const QString& codigo_afiliacion, const QDate& fecha)
{
    Recordset rs;
    if (!tipo_afiliacion.isEmpty() && !codigo_afiliacion.isEmpty())
        rs.abrir(QStringLiteral("SELECT fechanac FROM autcliente WHERE codtit = ? AND cedtit = ? AND tipo = ? AND codcli = ?"),
                 {tipo_afiliacion, codigo_afiliacion, tipo_persona, codigo_persona});
    else if (!tipo_contrato.isEmpty() && !numero_contrato.isEmpty())
        rs.abrir(QStringLiteral("SELECT fechanac FROM autcontrato WHERE tipo_doc = ? AND numero = ? AND tipo = ? AND codcli = ?"),
                 {tipo_contrato, numero_contrato, tipo_persona, codigo_persona});
    else
        return std::nullopt;
    if (rs.eof() || !fecha.isValid())
        return std::nullopt;
    const QDate nacimiento = rs.fecha(QStringLiteral("fechanac"));
    if (!nacimiento.isValid())
        return std::nullopt;
    return calcular_anios_cumplidos(nacimiento, fecha).toInt();
}

QString buscar_titular_contrato(const QString& tipo_contrato, const QString& numero_contrato, int que)
{
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT e.tipo AS tipo, e.codcli AS codcli, c.razonsocial AS razonsocial FROM enccontrato e "
                            "INNER JOIN clientes c ON c.tipo = e.tipo AND c.codigo = e.codcli WHERE e.tipo_doc = ? AND e.Numero = ?"),
             {tipo_contrato, numero_contrato});
    if (rs.eof())
        return {};
    return que == 0 ? dos(rs.texto(QStringLiteral("tipo")), rs.texto(QStringLiteral("codcli"))) : rs.texto(QStringLiteral("razonsocial"));
}

QString cantidadletras(int n)
{
    static const char* const kNumeros[] = {"Un", "Dos", "Tres", "Cuatro", "Cinco", "Seis", "Siete", "Ocho", "Nueve", "Diez", "Once", "Doce"};
    if (n < 1 || n > 12)
        return {};
    return QStringLiteral("%1 (%2) %3").arg(QLatin1String(kNumeros[n - 1])).arg(n).arg(n == 1 ? QStringLiteral("Año") : QStringLiteral("Años"));
}

QString fecha_personalizada(const QDate& fecha)
{
    return QLocale(QLocale::Spanish).toString(fecha, QStringLiteral("d - MMMM - yyyy"));
}

void cargar_variables_personalizadas(int tipo_plantilla, const QDate& fecha, const std::optional<std::pair<QString, QString>>& valores)
{
    std::vector<VariablePlantilla>& v = plantilla_variables();
    const QDate d = fecha.isValid() ? fecha : hoy();
    const bool contrato = tipo_plantilla == kPlantillaContrato && v.size() >= 103;
    if (contrato) {
        v[21].valor = fecha_personalizada(d);
        v[22].valor = fecha_personalizada(d.addDays(45));
        v[23].valor = fecha_personalizada(d.addDays(90));
    }
    if (!valores)
        return;
    if (tipo_plantilla == kPlantillaCliente && v.size() >= 7) {
        v[5].valor = fecha_personalizada(d);
        v[3].valor = valores->first;
        v[4].valor = valores->second;
    } else if (tipo_plantilla != kPlantillaCliente && v.size() >= 22) {
        v[20].valor = valores->first;
        v[21].valor = valores->second;
    }
}

TraspasoPlantilla& traspaso_plantilla()
{
    static TraspasoPlantilla t;
    return t;
}

}  // namespace morvel
